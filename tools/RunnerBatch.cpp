#include "RunnerBatch.h"

#include <memory>
#include <vector>

#include "MouseRunLines.h"
#include "RunReport.h"
#include "core/TAdachForm.h"
#include "core/UiText.h"
#include "program/MouseCsv.h"
#include "program/MouseRun.h"
#include "run/ComparisonCsv.h"
#include "run/StrategyComparison.h"

namespace varnok {

namespace {

// Lines of Varnok's log printed per run at most; the rest are counted.
constexpr size_t kLogLinesShown = 20;
// Lines of a failed program's standard error printed.
constexpr size_t kErrorLinesShown = 10;

void BuiltInRuns(const RunnerOptions& options, const std::string& name,
                 const HeadlessRunSetup& setup, RunTraceWriter* trace, InputOutput& output) {
    std::vector<StrategyCombination> combinations{{options.algorithm, options.strategy}};
    if (options.all) combinations.assign(kComparisonOrder.begin(), kComparisonOrder.end());
    // One search state per thread, reused maze after maze.
    thread_local const auto search = std::make_unique<TAdachForm>();
    for (const auto& [algorithm, strategy] : combinations) {
        auto history = trace == nullptr ? nullptr : std::make_shared<RunHistory>();
        const ComparisonRow row = CompareOne(setup, algorithm, strategy, *search, history);
        const RunOutcome& outcome = row.outcome;
        if (outcome.kind == RunOutcomeKind::NotStarted || outcome.kind == RunOutcomeKind::Stopped) {
            // Nothing stops a headless run; this would be a fault of the driver.
            output.err += "varnok-run: " + name + ": " +
                          UiText("VarnokRun", "走行が最後まで終わりませんでした") + '\n';
            output.status = kExitFailed;
            continue;
        }
        if (history) trace->BuiltInRun(*history);
        if (options.csv && options.mouse) {
            output.out += MixedCsvRow(name, row) + '\n';
        } else if (options.csv) {
            output.out += ComparisonCsvRow(name, row) + '\n';
        } else if (options.json) {
            output.out += RunJsonLine(name, algorithm, strategy, outcome, row.proven, row.fastRun,
                                      options.stepMap ? &search->StepMap : nullptr) +
                          '\n';
        } else {
            output.out += RunTextLine(name, algorithm, strategy, outcome) + '\n';
        }
    }
}

void MouseRun(const RunnerOptions& options, const std::string& name, const HeadlessRunSetup& setup,
              RunTraceWriter* trace, InputOutput& output) {
    MouseProgram program;
    program.commandLine = *options.mouse;
    program.folder = options.mouseDir;
    MouseLimits limits;
    limits.timeoutSeconds = options.timeoutSeconds;
    limits.maxMoves = options.maxMoves;
    limits.stopAtGoal = options.stopAtGoal;
    if (trace != nullptr) trace->MouseStart(name, *options.mouse, setup.width, setup.height);
    const MouseRunReport report = RunMouseHeadless(
        setup, program, limits, trace != nullptr ? trace->MouseCommands() : MouseCommandSink());
    if (trace != nullptr) trace->MouseEnd(name, *options.mouse, report);

    const std::string& mouse = *options.mouse;
    if (options.csv && options.all) {
        output.out += MixedCsvRow(name, mouse, report) + '\n';
    } else if (options.csv) {
        output.out += MouseCsvRow(name, mouse, report) + '\n';
    } else if (options.json) {
        output.out += MouseJsonLine(name, mouse, report) + '\n';
    } else {
        output.out += MouseTextLine(name, mouse, report) + '\n';
    }

    // How the run ended is in ended_by; a note is only needed when there is more to say, or to
    // say why a program failed.
    const bool failed = report.endedBy == MouseRunEnd::ProgramFailed;
    if (report.endedBy == MouseRunEnd::Timeout || report.endedBy == MouseRunEnd::MaxMoves) {
        output.status = kExitLimitReached;
    }
    if (!failed && report.log.size() <= 1) return;
    const std::string prefix = "varnok-run: " + name + ": ";
    // The log keeps its last lines only: say how many went before those shown.
    const uint64_t dropped =
        report.logTotal > report.log.size() ? report.logTotal - report.log.size() : 0;
    if (dropped > 0) {
        output.err += prefix + std::to_string(report.logTotal) + " notes; the oldest " +
                      std::to_string(dropped) + " were dropped, the first of the last " +
                      std::to_string(report.log.size()) + " follow\n";
    }
    for (size_t i = 0; i < report.log.size() && i < kLogLinesShown; ++i) {
        output.err += prefix + report.log[i] + '\n';
    }
    if (report.log.size() > kLogLinesShown) {
        output.err += prefix + "... " + std::to_string(report.log.size() - kLogLinesShown) +
                      " more notes, the last: " + report.log.back() + '\n';
    }
    if (failed) {
        output.status = kExitFailed;
        const size_t from =
            report.errors.size() > kErrorLinesShown ? report.errors.size() - kErrorLinesShown : 0;
        for (size_t i = from; i < report.errors.size(); ++i) {
            output.err += prefix + "stderr: " + report.errors[i] + '\n';
        }
    }
}

}  // namespace

int WorseStatus(int a, int b) {
    // A run stopped by a limit ranks above success and below every failure.
    const auto rank = [](int status) {
        if (status == kExitLimitReached) return 1;
        return status == 0 ? 0 : 2;
    };
    return rank(b) > rank(a) ? b : a;
}

std::string RunnerCsvHeader(const RunnerOptions& options) {
    if (!options.csv) return {};
    if (!options.mouse) return ComparisonCsvHeader();
    return options.all ? MixedCsvHeader() : MouseCsvHeader();
}

InputOutput RunInput(const RunnerOptions& options, const std::string& name,
                     const HeadlessRunSetup& setup, RunTraceWriter* trace) {
    InputOutput output;
    if (!options.mouse || options.all) BuiltInRuns(options, name, setup, trace, output);
    if (options.mouse) MouseRun(options, name, setup, trace, output);
    return output;
}

}  // namespace varnok
