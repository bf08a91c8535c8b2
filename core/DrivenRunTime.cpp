#include "DrivenRunTime.h"

#include <cmath>
#include <cstdlib>
#include <numbers>

namespace varnok {

namespace {

bool IsDiagonalHeading(int heading) {
    return heading % 2 != 0;
}

// The planner's turn for a corner: its signed angle in eighths, where it lies, and whether the
// legs on either side are diagonal; nullopt where no turn of the planner fits.
std::optional<TurnKind> ModelTurn(int eighths, bool atCentre, bool diagonalIn, bool diagonalOut) {
    const int angle = std::abs(eighths);
    if (atCentre) {
        if (!diagonalIn && !diagonalOut && angle == 2) return TurnKind::Small90;
        return std::nullopt;
    }
    if (!diagonalIn && diagonalOut) {
        if (angle == 1) return TurnKind::In45;
        if (angle == 3) return TurnKind::In135;
    }
    if (diagonalIn && !diagonalOut) {
        if (angle == 1) return TurnKind::Out45;
        if (angle == 3) return TurnKind::Out135;
    }
    if (diagonalIn && diagonalOut && angle == 2) return TurnKind::V90;
    return std::nullopt;
}

// Half steps of the legs before and after its corner that a turn's shape covers.
int HalfStepsBefore(TurnKind kind) {
    return kind == TurnKind::In45 || kind == TurnKind::In135 ? 2 : 1;
}
int HalfStepsAfter(TurnKind kind) {
    return kind == TurnKind::Out45 || kind == TurnKind::Out135 ? 2 : 1;
}

// A corner of the path: a turn of the planner, or a stop and a spin (kind empty). A cut corner
// is a 45, one diagonal half step and a 45 the same way: from edge to edge of one cell, the small
// 90's own path, taking nothing of the straights on either side.
struct Corner {
    int eighths = 0;
    std::optional<TurnKind> kind;
    bool cut = false;
};

// The path's legs with empty ones dropped and legs of one heading in a row joined.
std::vector<DrivenLeg> JoinedLegs(const std::vector<DrivenLeg>& legs) {
    std::vector<DrivenLeg> joined;
    for (const DrivenLeg& leg : legs) {
        if (leg.halfSteps <= 0) continue;
        if (!joined.empty() && joined.back().heading == leg.heading)
            joined.back().halfSteps += leg.halfSteps;
        else
            joined.push_back(leg);
    }
    return joined;
}

constexpr std::array<HalfPoint, 8> kStep = {
    {{0, 1}, {1, 1}, {1, 0}, {1, -1}, {0, -1}, {-1, -1}, {-1, 0}, {-1, 1}}};

class DrivenTiming {
public:
    DrivenTiming(const MouseProfile& profile, std::vector<DrivenLeg> legs, HalfPoint start)
        : p_(profile), legs_(std::move(legs)) {
        HalfPoint at = start;
        for (size_t i = 0; i + 1 < legs_.size(); ++i) {
            const HalfPoint d = kStep[size_t(legs_[i].heading)];
            at = {at.x + d.x * legs_[i].halfSteps, at.y + d.y * legs_[i].halfSteps};
            int eighths = ((legs_[i + 1].heading - legs_[i].heading) % 8 + 8) % 8;
            if (eighths > 4) eighths -= 8;
            const bool atCentre = at.x % 2 != 0 && at.y % 2 != 0;
            corners_.push_back(
                {eighths, ModelTurn(eighths, atCentre, IsDiagonalHeading(legs_[i].heading),
                                    IsDiagonalHeading(legs_[i + 1].heading))});
        }
        for (size_t i = 0; i + 1 < corners_.size(); ++i) {
            if (corners_[i].kind == TurnKind::In45 && corners_[i + 1].kind == TurnKind::Out45 &&
                corners_[i].eighths == corners_[i + 1].eighths && legs_[i + 1].halfSteps == 1) {
                corners_[i] = {2 * corners_[i].eighths, TurnKind::Small90, true};
                corners_.erase(corners_.begin() + std::ptrdiff_t(i) + 1);
                legs_.erase(legs_.begin() + std::ptrdiff_t(i) + 1);
            }
        }
    }

    double Seconds() {
        // A turn that ends up with no speed at all (no straight between it and a rest) becomes
        // a spin; each round takes one turn away, so this ends.
        for (;;) {
            Lay();
            Speeds();
            bool changed = false;
            for (size_t i = 0; i < corners_.size(); ++i) {
                if (corners_[i].kind && speed_[i + 1] < 1e-9) {
                    corners_[i].kind.reset();
                    changed = true;
                }
            }
            if (!changed) break;
        }
        double seconds = 0;
        for (size_t j = 0; j < length_.size(); ++j) {
            seconds +=
                StraightTime(p_, length_[j], speed_[j], speed_[j + 1], diagonal_[j]).value_or(0);
        }
        const double small90 = TurnPathLength(p_, TurnKind::Small90);
        for (size_t i = 0; i < corners_.size(); ++i) {
            const Corner& corner = corners_[i];
            if (corner.kind) {
                seconds += TurnPathLength(p_, *corner.kind) / speed_[i + 1];
            } else {
                seconds += std::abs(corner.eighths) / 2.0 * small90 / p_.turnSpeed;
                // A cut corner stopped at: its diagonal half step from rest to rest between.
                if (corner.cut) {
                    seconds += StraightTime(p_, p_.pitch * std::numbers::sqrt2 / 2, 0, 0, true)
                                   .value_or(0);
                }
            }
        }
        return seconds;
    }

private:
    // The straights between the corners: what each leg keeps after the turns at its ends.
    // A turn without the room it needs becomes a spin.
    void Lay() {
        length_.assign(legs_.size(), 0);
        diagonal_.assign(legs_.size(), false);
        int takenAtStart = 0;
        for (size_t i = 0; i < legs_.size(); ++i) {
            int left = legs_[i].halfSteps - takenAtStart;
            takenAtStart = 0;
            if (i < corners_.size() && corners_[i].kind) {
                const TurnKind kind = *corners_[i].kind;
                const int before = corners_[i].cut ? 0 : HalfStepsBefore(kind);
                const int after = corners_[i].cut ? 0 : HalfStepsAfter(kind);
                if (left >= before && legs_[i + 1].halfSteps >= after) {
                    left -= before;
                    takenAtStart = after;
                } else {
                    corners_[i].kind.reset();
                }
            }
            diagonal_[i] = IsDiagonalHeading(legs_[i].heading);
            const double halfStep =
                diagonal_[i] ? p_.pitch * std::numbers::sqrt2 / 2 : p_.pitch / 2;
            length_[i] = left * halfStep;
        }
    }

    // The speed at each point between straights: rest at both ends and at every spin, a turn
    // at its own speed as far as the straights on either side let it be reached and left.
    void Speeds() {
        speed_.assign(legs_.size() + 1, 0);
        for (size_t i = 0; i < corners_.size(); ++i) {
            if (corners_[i].kind) speed_[i + 1] = p_.Speed(*corners_[i].kind);
        }
        const double a = p_.accel;
        for (size_t j = 0; j < length_.size(); ++j) {
            speed_[j + 1] =
                std::min(speed_[j + 1], std::sqrt(speed_[j] * speed_[j] + 2 * a * length_[j]));
        }
        for (size_t j = length_.size(); j-- > 0;) {
            speed_[j] =
                std::min(speed_[j], std::sqrt(speed_[j + 1] * speed_[j + 1] + 2 * a * length_[j]));
        }
    }

    const MouseProfile& p_;
    std::vector<DrivenLeg> legs_;
    std::vector<Corner> corners_;  // between leg i and leg i + 1
    std::vector<double> length_;   // of the straight of leg i, metres
    std::vector<bool> diagonal_;   // of leg i
    std::vector<double> speed_;    // at the start of the straight of leg i; the last: the end
};

}  // namespace

void DrivenPath::AddHalfStep(int heading) {
    if (!legs.empty() && legs.back().heading == heading)
        ++legs.back().halfSteps;
    else
        legs.push_back({heading, 1});
}

std::optional<double> DrivenPathSeconds(const MouseProfile& profile, const DrivenPath& path) {
    if (ProfileProblem(profile)) return std::nullopt;
    std::vector<DrivenLeg> legs = JoinedLegs(path.legs);
    if (legs.empty()) return 0.0;
    return DrivenTiming(profile, std::move(legs), path.start).Seconds();
}

double DrivenSearchSeconds(const MouseProfile& profile, const DrivenTally& tally) {
    const double small90 = TurnPathLength(profile, TurnKind::Small90);
    const double length = tally.straightHalfSteps * profile.pitch / 2 +
                          tally.diagonalHalfSteps * profile.pitch * std::numbers::sqrt2 / 2 +
                          tally.turnEighths / 2.0 * (small90 - profile.pitch) +
                          tally.turnsBack * 2 * small90;
    return length / profile.turnSpeed;
}

}  // namespace varnok
