#include "StrategyComparison.h"

#include <memory>

namespace varnok {

ComparisonRow CompareOne(const HeadlessRunSetup& setup, int32_t algorithm, int32_t strategy,
                         TAdachForm& search, std::shared_ptr<RunHistory> history) {
    ComparisonRow row;
    row.algorithm = algorithm;
    row.strategy = strategy;
    row.outcome =
        RunHeadless(setup, algorithm, strategy, search, RepeatCheck::On, std::move(history));
    row.proven = ProvenShortest(search, row.outcome);
    row.fastRun = EstimateFastRun(
        search, row.outcome,
        setup.mouseProfile.value_or(MouseProfile::ForMaze(setup.width, setup.height)));
    return row;
}

std::vector<ComparisonRow> CompareStrategies(const HeadlessRunSetup& setup) {
    const auto search = std::make_unique<TAdachForm>();
    std::vector<ComparisonRow> rows;
    rows.reserve(kComparisonRuns);
    for (const auto& [algorithm, strategy] : kComparisonOrder) {
        rows.push_back(CompareOne(setup, algorithm, strategy, *search));
    }
    return rows;
}

}  // namespace varnok
