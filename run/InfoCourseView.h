#pragma once
// The planner's course, drawn in blue on a run's info window. Attached to the search state for
// the length of one run; the previous view comes back when the run ends, so a run started
// nested inside another leaves the outer one's view in place.

#include "MazeDocument.h"
#include "RunHistory.h"
#include "RunHost.h"
#include "core/TAdachForm.h"

namespace varnok {

class InfoCourseView final : public CourseView {
public:
    // history, when given, keeps each course drawn.
    InfoCourseView(TAdachForm& search, RunHost& host, MazeDocumentRef infoWindow,
                   RunHistory* history = nullptr);
    ~InfoCourseView() override;
    InfoCourseView(const InfoCourseView&) = delete;
    InfoCourseView& operator=(const InfoCourseView&) = delete;

    // Draws the course from cell 0 heading North; nothing once the info window is closed.
    void ShowCourse(const TAdachForm& state, int routeIndex) override;

private:
    TAdachForm& search_;
    RunHost& host_;
    MazeDocumentRef infoWindow_;
    RunHistory* history_;
    CourseView* previous_;
};

}  // namespace varnok
