/*
 * Keeps one MouseProfile for each contest class in QSettings, under a group chosen by the
 * half-size flag. Each top figure has its own key, and each turn kind has "radius/<kind>" and
 * "speed/<kind>". Loading starts from the class defaults and replaces each figure whose stored
 * value converts to a number. It falls back to the defaults wholesale when ProfileProblem objects
 * to the result. Saving writes the same keys; the pitch is not stored, because the group already
 * says the class.
 */
#include "ui/run/MouseProfileStore.h"

#include <QSettings>

namespace varnok {

namespace {

QString Group(bool halfSize) {
    return halfSize ? QStringLiteral("MouseProfile/halfsize")
                    : QStringLiteral("MouseProfile/classic");
}

void Read(const QSettings& settings, const char* key, double& value) {
    bool ok = false;
    const double stored = settings.value(QString::fromLatin1(key)).toDouble(&ok);
    // A missing key or non-numeric text leaves ok false, so the default already in value stays.
    if (ok) value = stored;
}

}  // namespace

MouseProfile LoadMouseProfile(bool halfSize) {
    const MouseProfile defaults = halfSize ? MouseProfile::HalfSize() : MouseProfile::Classic();
    MouseProfile profile = defaults;
    QSettings settings;
    settings.beginGroup(Group(halfSize));
    Read(settings, "maxSpeed", profile.maxSpeed);
    Read(settings, "diagMaxSpeed", profile.diagMaxSpeed);
    Read(settings, "accel", profile.accel);
    Read(settings, "turnSpeed", profile.turnSpeed);
    for (int k = 0; k < kTurnKinds; ++k) {
        // Save takes the key suffix from the same TurnKindName, so stored turns are read back
        // under matching keys.
        const std::string kind = TurnKindName(static_cast<TurnKind>(k));
        Read(settings, ("radius/" + kind).c_str(), profile.radius[size_t(k)]);
        Read(settings, ("speed/" + kind).c_str(), profile.speed[size_t(k)]);
    }
    settings.endGroup();
    // A hand-edited settings file must not break the estimates.
    return ProfileProblem(profile) ? defaults : profile;
}

void SaveMouseProfile(bool halfSize, const MouseProfile& profile) {
    QSettings settings;
    settings.beginGroup(Group(halfSize));
    settings.setValue(QStringLiteral("maxSpeed"), profile.maxSpeed);
    settings.setValue(QStringLiteral("diagMaxSpeed"), profile.diagMaxSpeed);
    settings.setValue(QStringLiteral("accel"), profile.accel);
    settings.setValue(QStringLiteral("turnSpeed"), profile.turnSpeed);
    for (int k = 0; k < kTurnKinds; ++k) {
        const QString kind = QString::fromLatin1(TurnKindName(static_cast<TurnKind>(k)));
        settings.setValue(QStringLiteral("radius/") + kind, profile.radius[size_t(k)]);
        settings.setValue(QStringLiteral("speed/") + kind, profile.speed[size_t(k)]);
    }
    settings.endGroup();
}

MouseProfile MouseProfileForMaze(int width, int height) {
    // Profile pitches are in metres, 0.18 classic and 0.09 half-size, so a pitch below 0.1 chooses
    // the half-size store.
    return LoadMouseProfile(MouseProfile::ForMaze(width, height).pitch < 0.1);
}

}  // namespace varnok
