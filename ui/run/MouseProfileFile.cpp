#include "ui/run/MouseProfileFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <array>
#include <cmath>

#include "ui/run/MouseProfileDialog.h"

namespace varnok {

namespace {

constexpr const char* kFormat = "varnok-mouse-profile";
constexpr std::array<const char*, kTurnKinds> kTurnKeys = {
    "small90", "large90", "180", "45in", "45out", "135in", "135out", "v90"};

MouseProfileRead Refused(const QString& problem) {
    return {std::nullopt, problem};
}

// The number under key, or nullopt when it is missing or not a number.
std::optional<double> Number(const QJsonObject& object, const char* key) {
    const QJsonValue value = object.value(QLatin1String(key));
    if (!value.isDouble()) return std::nullopt;
    return value.toDouble();
}

}  // namespace

QByteArray MouseProfileJson(const MouseProfile& p) {
    QJsonObject turns;
    for (size_t k = 0; k < kTurnKeys.size(); ++k) {
        turns.insert(QLatin1String(kTurnKeys[k]),
                     QJsonObject{{QStringLiteral("speed"), p.speed[k]},
                                 {QStringLiteral("radius_mm"), p.radius[k] * 1000}});
    }
    const QJsonObject root{
        {QStringLiteral("format"), QLatin1String(kFormat)},
        {QStringLiteral("version"), 1},
        {QStringLiteral("pitch_mm"), p.pitch * 1000},
        {QStringLiteral("max_speed"), p.maxSpeed},
        {QStringLiteral("diag_max_speed"), p.diagMaxSpeed},
        {QStringLiteral("accel"), p.accel},
        {QStringLiteral("turn_speed"), p.turnSpeed},
        {QStringLiteral("turns"), turns},
    };
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

MouseProfileRead ParseMouseProfileJson(const QByteArray& json) {
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError) {
        return Refused(QCoreApplication::translate("varnok::MouseProfileFile", "JSON として読めません (%1 バイト目: %2)。")
                           .arg(error.offset + 1)
                           .arg(error.errorString()));
    }
    const QJsonObject root = document.object();
    if (!document.isObject() || root.value(QStringLiteral("format")).toString() != kFormat) {
        return Refused(QCoreApplication::translate("varnok::MouseProfileFile", "機体設定のファイルではありません (\"format\": \"%1\" がありません)。")
                           .arg(QLatin1String(kFormat)));
    }
    if (root.value(QStringLiteral("version")).toInt() != 1) {
        return Refused(QCoreApplication::translate("varnok::MouseProfileFile", "この版では読めない形式の版です (\"version\" は 1 だけ読めます)。"));
    }
    const auto missing = [](const QString& key) {
        return Refused(QCoreApplication::translate("varnok::MouseProfileFile", "\"%1\" がないか、数値ではありません。").arg(key));
    };
    MouseProfile p;
    const std::optional<double> pitch = Number(root, "pitch_mm");
    if (!pitch) return missing(QStringLiteral("pitch_mm"));
    if (*pitch == 180) {
        p = MouseProfile::Classic();
    } else if (*pitch == 90) {
        p = MouseProfile::HalfSize();
    } else {
        return Refused(QCoreApplication::translate("varnok::MouseProfileFile", "\"pitch_mm\" は 180 (クラシック) か 90 (ハーフサイズ) です: %1。")
                           .arg(*pitch));
    }
    const std::array<std::pair<const char*, double*>, 4> figures = {{
        {"max_speed", &p.maxSpeed},
        {"diag_max_speed", &p.diagMaxSpeed},
        {"accel", &p.accel},
        {"turn_speed", &p.turnSpeed},
    }};
    for (const auto& [key, field] : figures) {
        const std::optional<double> value = Number(root, key);
        if (!value) return missing(QLatin1String(key));
        *field = *value;
    }
    const QJsonObject turns = root.value(QStringLiteral("turns")).toObject();
    for (size_t k = 0; k < kTurnKeys.size(); ++k) {
        const QString name = QStringLiteral("turns.") + QLatin1String(kTurnKeys[k]);
        const QJsonObject turn = turns.value(QLatin1String(kTurnKeys[k])).toObject();
        const std::optional<double> speed = Number(turn, "speed");
        if (!speed) return missing(name + QStringLiteral(".speed"));
        const std::optional<double> radius = Number(turn, "radius_mm");
        if (!radius) return missing(name + QStringLiteral(".radius_mm"));
        p.speed[k] = *speed;
        p.radius[k] = *radius / 1000;
    }
    if (const std::optional<QString> problem = MouseProfileDialog::Problem(p)) {
        return Refused(*problem);
    }
    return {p, QString()};
}

std::optional<QString> WriteMouseProfileFile(const QString& path, const MouseProfile& profile) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(MouseProfileJson(profile)) < 0 ||
        !file.commit()) {
        return QCoreApplication::translate("varnok::MouseProfileFile", "%1 に書き込めません: %2").arg(QFileInfo(path).fileName(), file.errorString());
    }
    return std::nullopt;
}

MouseProfileRead ReadMouseProfileFile(const QString& path) {
    QFile file(path);
    const QString name = QFileInfo(path).fileName();
    if (!file.open(QIODevice::ReadOnly)) {
        return Refused(QCoreApplication::translate("varnok::MouseProfileFile", "%1 を開けません: %2").arg(name, file.errorString()));
    }
    // A profile is a few hundred bytes; anything far larger is not one.
    if (file.size() > 64 * 1024) {
        return Refused(QCoreApplication::translate("varnok::MouseProfileFile", "%1: 機体設定のファイルにしては大きすぎます。").arg(name));
    }
    MouseProfileRead read = ParseMouseProfileJson(file.readAll());
    if (!read.profile) read.problem = QStringLiteral("%1: %2").arg(name, read.problem);
    return read;
}

}  // namespace varnok
