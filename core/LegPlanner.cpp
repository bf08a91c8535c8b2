// The leg planner: which cells the next leg heads for, under each of the four algorithms.
// The destination is not kept anywhere but in TargetMap: the next call reads it back.

#include "TAdachForm.h"

namespace varnok {

namespace {
constexpr int32_t kLevelLimit = 1024;
}

void TAdachForm::SetTargetsToGoals() {
    FillBytes(TargetMap.data(), 0);
    TargetMap[Goal1] = 255;
    TargetMap[Goal2] = 255;
    TargetMap[Goal3] = 255;
    TargetMap[Goal4] = 255;
}

void TAdachForm::SetTargetsToStart() {
    FillBytes(TargetMap.data(), 0);
    TargetMap[0] = 255;
}

void TAdachForm::SetTargetsToCourseMarks() { TargetMap = RouteMarks; }

void TAdachForm::ShowCourse(const RouteResult& course) {
    if (courseView != nullptr) courseView->ShowCourse(*this, course.LegIndex());
}

int32_t TAdachForm::ExploreDone() {
    SetTargetsToGoals();
    const int32_t optimistic = BuildStepMap(0, North, 0);
    if (optimistic >= kLevelLimit) return -2;
    const int32_t known = BuildStepMap(0, North, 1);
    if (known >= kLevelLimit) return -1;
    return optimistic == known ? 0 : 1;
}

RouteResult TAdachForm::RouteVia(int32_t cell, uint8_t heading, int32_t toGoals) {
    if (toGoals != 0) {
        SetTargetsToGoals();
    } else {
        SetTargetsToStart();
    }
    if (BuildStepMap(cell, heading, 0) >= kLevelLimit) return RouteResult::NoRoute();
    const int32_t index = ExtractRoute(cell, FoundCell);
    if (RouteUnvisited >= 1) return RouteResult::Leg(index);
    return RouteResult::Finished();  // all of it visited, or cell is itself a target
}

RouteResult TAdachForm::FinalRoute() {
    SetTargetsToGoals();
    if (BuildStepMap(0, North, 1) >= kLevelLimit) return RouteResult::NoRoute();
    return RouteResult::Leg(ExtractRoute(0, FoundCell));
}

RouteResult TAdachForm::PlanToTargets() {
    if (BuildStepMap(Pos, Head, 0) >= kLevelLimit) return RouteResult::NoRoute();
    return RouteResult::Leg(ExtractRoute(Pos, FoundCell));
}

// Finished when the course from the start to the goals crosses no unvisited cell, no route when
// there is none, else the course (RouteMarks then holds its unvisited cells).
RouteResult TAdachForm::CourseCheck() { return RouteVia(0, North, 1); }

void TAdachForm::CutVisitedTail() {
    // From the journey's last code upwards, drop codes over or at visited cells. A leg always
    // enters an unvisited cell somewhere, so this stops before the leg's first code.
    for (int i = 1; i < kRouteCapacity && (Route[i] & 0x40) != 0; ++i) Route[i] = 0;
}

RouteResult TAdachForm::ShuttleBranch(bool headingForGoals) {
    RouteResult r = RouteVia(Pos, Head, headingForGoals ? 1 : 0);
    if (r.IsFinished()) {
        // The way to this end has all been passed.
        const RouteResult course = CourseCheck();
        if (!course.IsLeg()) return course;
        r = RouteVia(Pos, Head, headingForGoals ? 0 : 1);  // change the destination
        if (r.IsFinished()) {
            // The way back has all been passed too: head for the course's unvisited cells.
            const RouteResult rebuilt = CourseCheck();  // step 3 overwrote the course
            if (!rebuilt.IsLeg()) return rebuilt;
            ShowCourse(rebuilt);
            SetTargetsToCourseMarks();
            r = PlanToTargets();
            if (r.IsNoRoute()) return r;
        }
    }
    if (r.IsLeg()) CutVisitedTail();
    return r;
}

RouteResult TAdachForm::CourseBranch() {
    const RouteResult leg = PlanToTargets();
    if (leg.IsNoRoute()) return leg;
    if (Route[leg.LegIndex()] != 0) return leg;
    // The mouse stands on one of the marks: take the course's marks afresh.
    const RouteResult course = CourseCheck();
    if (!course.IsLeg()) return course;
    SetTargetsToCourseMarks();
    return PlanToTargets();
}

RouteResult TAdachForm::PlanNextLeg() {
    switch (Algorithm) {
        case 0:
        case 3: {
            const bool atGoal = Pos == Goal1 || Pos == Goal2 || Pos == Goal3 || Pos == Goal4;
            if (Pos == 0) {  // a goal on the start cell counts as the start
                if (ExploreDone() == 0) return RouteResult::Finished();
                SetTargetsToGoals();
            } else if (atGoal) {
                if (Algorithm == 3) {
                    // First goal reached: from now on plan by algorithm 1. TargetMap still holds
                    // the goals, so this call yields the empty leg.
                    Algorithm = 1;
                } else {
                    if (ExploreDone() == 0) return RouteResult::Finished();
                    SetTargetsToStart();
                }
            }
            return PlanToTargets();
        }
        case 1: {
            const RouteResult course = CourseCheck();
            if (!course.IsLeg()) return course;
            ShowCourse(course);
            SetTargetsToCourseMarks();
            return PlanToTargets();
        }
        case 2:
            if (Pos == 0) SetTargetsToGoals();
            if (TargetMap[Goal1] != 0) return ShuttleBranch(true);
            if (TargetMap[0] != 0) return ShuttleBranch(false);
            return CourseBranch();
        default:
            return RouteResult::NoRoute();
    }
}

}  // namespace varnok
