#include "CheckReport.h"

#include <ostream>

#include "RunReport.h"

namespace varnok {

std::string CheckJsonLine(std::string_view file, const ContestCheck& check) {
    std::string line = "{\"file\":" + JsonString(file) +
                       ",\"passed\":" + (check.Passed() ? "true" : "false") + ",\"rules\":[";
    for (size_t i = 0; i < check.rules.size(); ++i) {
        const ContestRuleResult& result = check.rules[i];
        if (i != 0) line += ',';
        line += "{\"rule\":\"" + std::string(ContestRuleId(result.rule)) +
                "\",\"passed\":" + (result.passed ? "true" : "false") + ",\"cells\":[";
        for (size_t k = 0; k < result.cells.size(); ++k) {
            if (k != 0) line += ',';
            line += '[' + std::to_string(CellX(result.cells[k])) + ',' +
                    std::to_string(CellY(result.cells[k])) + ']';
        }
        line += "]}";
    }
    line += "]}";
    return line;
}

std::string CheckTextLine(std::string_view file, const ContestRuleResult& result) {
    std::string line;
    for (const char c : file) line += static_cast<unsigned char>(c) < 0x20 ? '?' : c;
    line += '\t' + std::string(ContestRuleId(result.rule)) + '\t' +
            (result.passed ? "pass" : "fail") + '\t';
    for (size_t k = 0; k < result.cells.size(); ++k) {
        if (k != 0) line += ' ';
        line +=
            std::to_string(CellX(result.cells[k])) + ',' + std::to_string(CellY(result.cells[k]));
    }
    return line;
}

int RunContestCheck(const RunnerOptions& options, const CheckInputLoader& load, std::ostream& out,
                    std::ostream& err) {
    bool unreadable = false;
    bool broken = false;
    for (const RunnerInput& input : options.inputs) {
        const std::string name = input.Name();
        const auto loaded = load(input);
        if (const auto* error = std::get_if<std::string>(&loaded)) {
            out.flush();
            err << "varnok-run: " << *error << '\n';
            unreadable = true;
            continue;
        }
        const HeadlessRunSetup& setup = std::get<HeadlessRunSetup>(loaded);
        const ContestCheck check =
            setup.goalArea.empty()
                ? CheckContestRules(setup.maze, setup.width, setup.height, setup.goals)
                : CheckContestRules(setup.maze, setup.width, setup.height, setup.goalArea);
        broken = broken || !check.Passed();
        if (options.json) {
            out << CheckJsonLine(name, check) << '\n';
        } else {
            for (const ContestRuleResult& result : check.rules) {
                out << CheckTextLine(name, result) << '\n';
            }
        }
    }
    if (unreadable) return 1;
    return broken ? 3 : 0;
}

}  // namespace varnok
