#pragma once
// A mouse profile as a small JSON file, so a team can share its mouse:
//   {"format": "varnok-mouse-profile", "version": 1, "pitch_mm": 90, "max_speed": 1.5,
//    "diag_max_speed": 1.5, "accel": 6, "turn_speed": 0.5,
//    "turns": {"small90": {"speed": 0.5, "radius_mm": 45}, "large90": {...}, "180": {...},
//              "45in": ..., "45out": ..., "135in": ..., "135out": ..., "v90": ...}}
// Speeds in m/s, acceleration in m/s², lengths in millimetres. The pitch says the class: 180 mm
// classic, 90 mm half-size. A file that is not such an object, lacks a figure or holds one the
// profile cannot use is refused with a sentence naming what is wrong.

#include <QString>
#include <optional>

#include "core/MouseProfile.h"

namespace varnok {

struct MouseProfileRead {
    std::optional<MouseProfile> profile;
    QString problem;  // translated; empty when profile is set
};

QByteArray MouseProfileJson(const MouseProfile& profile);
MouseProfileRead ParseMouseProfileJson(const QByteArray& json);

// Writes the file whole or not at all; the translated reason when it could not be written.
std::optional<QString> WriteMouseProfileFile(const QString& path, const MouseProfile& profile);
MouseProfileRead ReadMouseProfileFile(const QString& path);

}  // namespace varnok
