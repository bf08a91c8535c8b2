/*
 * Builds the judging lines of a program run's result box from the run's protocol and the true
 * maze. The first line holds the estimated times; the second holds the map-error line, worded by
 * whether errors could be judged and whether any wall was wrong.
 */
#include "ui/program/MouseRunSummary.h"

#include <QCoreApplication>

#include "program/MouseMapErrors.h"
#include "program/MouseTimeFigures.h"

namespace varnok {

namespace {

QString Seconds(const std::optional<double>& seconds) {
    return seconds ? QCoreApplication::translate("MouseRunSummary", "%1 秒")
                         .arg(QString::number(*seconds, 'f', 2))
                   : QCoreApplication::translate("MouseRunSummary", "なし");
}

}  // namespace

QString MouseRunSummary(const MouseProtocol& mouse, const WallMap& trueMaze,
                        const MouseProfile& profile) {
    const MouseTimeFigures times = EstimateMouseTimes(mouse, trueMaze, profile);
    QString text =
        QCoreApplication::translate("MouseRunSummary", "最良走行 %1 / 探索済みの最速経路 %2")
            .arg(Seconds(times.bestRunDrive), Seconds(times.fastRun.diagonal));
    const std::optional<MouseMapErrors> errors = JudgeMapErrors(mouse, trueMaze);
    text += QLatin1Char('\n');
    // There are three cases: nothing to judge, errors counted but no first wrong wall, or a first
    // wrong wall, whose command number is then shown.
    if (!errors) {
        text += QCoreApplication::translate("MouseRunSummary",
                                            "地図の誤り 判定なし (壁の宣言がありません)");
    } else if (!errors->firstStep) {
        text += QCoreApplication::translate("MouseRunSummary",
                                            "地図の誤り %1 か所 (誤った壁はありませんでした)")
                    .arg(errors->Count());
    } else {
        text += QCoreApplication::translate("MouseRunSummary",
                                            "地図の誤り %1 か所 (最初の誤った壁は %2 コマンド目)")
                    .arg(errors->Count())
                    .arg(*errors->firstStep);
    }
    return text;
}

}  // namespace varnok
