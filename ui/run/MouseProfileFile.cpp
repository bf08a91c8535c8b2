/*
 * Converts a MouseProfile to and from its shared JSON text, and reads or writes that text as a
 * file. MouseProfileJson writes lengths in millimetres. ParseMouseProfileJson checks the format,
 * version and pitch, and starts from the class defaults the pitch picks. It then overwrites the
 * four top figures and each turn's speed and radius, and lets MouseProfileDialog::Problem judge
 * the whole profile before checking each figure against its box range. The file functions wrap
 * these with an atomic write and a size-capped read, and a refused read gets the file name in
 * front of its problem.
 */
#include "ui/run/MouseProfileFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <array>
#include <cmath>
#include <vector>

#include "files/AtomicWrite.h"
#include "files/UserFileRead.h"
#include "ui/run/MouseProfileDialog.h"
#include "ui/run/MouseProfileRanges.h"

namespace varnok {

namespace {

constexpr const char* kFormat = "varnok-mouse-profile";
constexpr size_t kProfileFileLimit = 64 * 1024;
// Index k names p.speed[k] and p.radius[k] in both writing and reading, so the order of these keys
// decides which turn each JSON entry fills.
constexpr std::array<const char*, kTurnKinds> kTurnKeys = {
    "small90", "large90", "180", "45in", "45out", "135in", "135out", "v90"};

// A read with no profile, carrying only the sentence that says why.
MouseProfileRead Refused(const QString& problem) {
    return {std::nullopt, problem};
}

// A figure as the file gives it, not rounded: 180.0000000001 must not read "180".
QString Figure(double value) {
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

// A figure read and the range it must fall in.
struct ReadFigure {
    QString key;
    double value;
    ProfileFigureRange range;
};

// The number under key, or nullopt when it is missing or not a number.
std::optional<double> Number(const QJsonObject& object, const char* key) {
    const QJsonValue value = object.value(QLatin1String(key));
    // Any JSON number passes, 180 as well as 180.0, but a quoted "180" or an absent key gives
    // nullopt and is reported as missing.
    if (!value.isDouble()) return std::nullopt;
    return value.toDouble();
}

}  // namespace

QByteArray MouseProfileJson(const MouseProfile& p) {
    QJsonObject turns;
    for (size_t k = 0; k < kTurnKeys.size(); ++k) {
        // The profile keeps radii in metres, so 0.045 is written as 45.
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
        // The parser's offset counts from zero, so one is added to give a byte position counted
        // from one.
        return Refused(QCoreApplication::translate("varnok::MouseProfileFile", "JSON として読めません (%1 バイト目: %2)。")
                           .arg(error.offset + 1)
                           .arg(error.errorString()));
    }
    const QJsonObject root = document.object();
    // For anything but an object, document.object() is empty, so the format test also fails and
    // the same refusal covers arrays and bare values.
    if (!document.isObject() || root.value(QStringLiteral("format")).toString() != kFormat) {
        return Refused(QCoreApplication::translate("varnok::MouseProfileFile", "機体設定のファイルではありません (\"format\": \"%1\" がありません)。")
                           .arg(QLatin1String(kFormat)));
    }
    // A missing or non-numeric version reads as 0 here and is refused.
    if (root.value(QStringLiteral("version")).toInt() != 1) {
        return Refused(QCoreApplication::translate("varnok::MouseProfileFile", "この版では読めない形式の版です (\"version\" は 1 だけ読めます)。"));
    }
    const auto missing = [](const QString& key) {
        return Refused(QCoreApplication::translate("varnok::MouseProfileFile", "\"%1\" がないか、数値ではありません。").arg(key));
    };
    MouseProfile p;
    const std::optional<double> pitch = Number(root, "pitch_mm");
    if (!pitch) return missing(QStringLiteral("pitch_mm"));
    // The pitch must match exactly: 180.0000000001 matches neither class, is refused, and Figure
    // shows it unrounded.
    if (*pitch == 180) {
        p = MouseProfile::Classic();
    } else if (*pitch == 90) {
        p = MouseProfile::HalfSize();
    } else {
        return Refused(QCoreApplication::translate("varnok::MouseProfileFile", "\"pitch_mm\" は 180 (クラシック) か 90 (ハーフサイズ) です: %1。")
                           .arg(Figure(*pitch)));
    }
    // Each key is paired with the field of p that it fills, so one loop reads, stores and queues
    // all four figures.
    const std::array<std::pair<const char*, double*>, 4> figures = {{
        {"max_speed", &p.maxSpeed},
        {"diag_max_speed", &p.diagMaxSpeed},
        {"accel", &p.accel},
        {"turn_speed", &p.turnSpeed},
    }};
    std::vector<ReadFigure> read;
    for (const auto& [key, field] : figures) {
        const std::optional<double> value = Number(root, key);
        if (!value) return missing(QLatin1String(key));
        *field = *value;
        // Acceleration is checked against its own range, and the other three figures against the
        // speed range.
        read.push_back({QLatin1String(key), *value,
                        field == &p.accel ? kProfileAccelRange : kProfileSpeedRange});
    }
    // A missing or non-object "turns" gives an empty object, so the first turn is then reported as
    // "turns.small90.speed".
    const QJsonObject turns = root.value(QStringLiteral("turns")).toObject();
    for (size_t k = 0; k < kTurnKeys.size(); ++k) {
        const QString name = QStringLiteral("turns.") + QLatin1String(kTurnKeys[k]);
        const QJsonObject turn = turns.value(QLatin1String(kTurnKeys[k])).toObject();
        const std::optional<double> speed = Number(turn, "speed");
        if (!speed) return missing(name + QStringLiteral(".speed"));
        const std::optional<double> radius = Number(turn, "radius_mm");
        if (!radius) return missing(name + QStringLiteral(".radius_mm"));
        p.speed[k] = *speed;
        // The file's millimetres become metres, so 45 becomes 0.045.
        p.radius[k] = *radius / 1000;
        read.push_back({name + QStringLiteral(".speed"), *speed, kProfileSpeedRange});
        // The range check uses the millimetres as the file gives them, matching
        // kProfileRadiusMmRange.
        read.push_back({name + QStringLiteral(".radius_mm"), *radius, kProfileRadiusMmRange});
    }
    // The dialog's own check runs first, so its sentence wins over a range complaint about the
    // same profile.
    if (const std::optional<QString> problem = MouseProfileDialog::Problem(p)) {
        return Refused(*problem);
    }
    // The window could show and keep no more than its boxes' ranges.
    for (const ReadFigure& figure : read) {
        // Only the first figure out of range is reported, in reading order: the four top figures,
        // then each turn's speed before its radius. For example, max_speed 25 is refused as lying
        // between 0.05 and 20.
        if (figure.range.Holds(figure.value)) continue;
        return Refused(QCoreApplication::translate("varnok::MouseProfileFile",
                                                   "\"%1\" は %2 から %3 までです: %4。")
                           .arg(figure.key, Figure(figure.range.low), Figure(figure.range.high),
                                Figure(figure.value)));
    }
    // Success carries an empty problem, as MouseProfileRead requires.
    return {p, QString()};
}

std::optional<QString> WriteMouseProfileFile(const QString& path, const MouseProfile& profile) {
    const QByteArray json = MouseProfileJson(profile);
    const auto* bytes = reinterpret_cast<const uint8_t*>(json.constData());
    // encodeName gives the path in the file system's 8-bit encoding for the std::string API.
    if (const auto error = WriteAtomically(QFile::encodeName(path).toStdString(),
                                           {bytes, size_t(json.size())})) {
        // The message names only the file, not its whole path.
        return QCoreApplication::translate("varnok::MouseProfileFile", "%1 に書き込めません: %2")
            .arg(QFileInfo(path).fileName(), QString::fromStdString(*error));
    }
    return std::nullopt;
}

MouseProfileRead ReadMouseProfileFile(const QString& path) {
    const QString name = QFileInfo(path).fileName();
    // A profile is a few hundred bytes; anything far larger is not one.
    const auto file = ReadUserFile(QFile::encodeName(path).toStdString(), kProfileFileLimit);
    // ReadUserFile returns either a reason string or the bytes, and a reason means the file is not
    // read at all.
    if (const auto* reason = std::get_if<std::string>(&file)) {
        return Refused(QCoreApplication::translate("varnok::MouseProfileFile", "%1 を開けません: %2")
                           .arg(name, QString::fromStdString(*reason)));
    }
    const std::vector<uint8_t>& bytes = std::get<UserFileBytes>(file).bytes;
    MouseProfileRead read = ParseMouseProfileJson(
        QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size())));
    // Only a refused read gets the file name in front, for example "mouse.json: …".
    if (!read.profile) read.problem = QStringLiteral("%1: %2").arg(name, read.problem);
    return read;
}

}  // namespace varnok
