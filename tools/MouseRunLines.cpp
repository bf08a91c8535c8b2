#include "MouseRunLines.h"

#include "RunReport.h"
#include "program/MouseCsv.h"

namespace varnok {

namespace {

std::string NoControls(std::string_view text) {
    std::string line;
    for (const char c : text) line += static_cast<unsigned char>(c) < 0x20 ? '?' : c;
    return line;
}

}  // namespace

std::string MouseJsonLine(std::string_view file, std::string_view mouse,
                          const MouseRunReport& report) {
    std::string line = "{\"file\":" + JsonString(file) + ",\"mouse\":" + JsonString(mouse);
    for (const MouseFigure& figure : MouseFigures(report)) {
        line += ",\"" + std::string(figure.name) + "\":";
        if (figure.isText)
            line += '"' + figure.value + '"';
        else
            line += figure.value.empty() ? "null" : figure.value;
    }
    return line + '}';
}

std::string MouseTextLine(std::string_view file, std::string_view mouse,
                          const MouseRunReport& report) {
    const MouseStats& s = report.stats;
    std::string best = "best run none";
    if (s.hasBestRun) {
        best = "best run " + HalvesText(s.bestHalfSteps) + " cells " + HalvesText(s.bestTurns45) +
               " turns (effective " + QuartersText(s.bestEffectiveQuarters) + ")";
    }
    return NoControls(file) + '\t' + NoControls(mouse) + '\t' + report.ResultName() + '\t' +
           MouseRunEndName(report.endedBy) + "\tscore " + ScoreText(s) + ", " + best + ", total " +
           HalvesText(s.totalHalfSteps) + " cells " + HalvesText(s.totalTurns45) +
           " turns (effective " + QuartersText(s.totalEffectiveQuarters) + "), crashes " +
           std::to_string(s.crashes) + ", cells visited " + std::to_string(s.cellsVisited) +
           ", commands " + std::to_string(s.commands);
}

}  // namespace varnok
