#include "bench/support/Comparison.h"

#include <cstdio>
#include <map>
#include <vector>

namespace {

constexpr int Repetitions = 3;

struct Row
{
    std::string name;
    double goal;
};

std::vector<Row>& rows()
{
    static std::vector<Row> all;
    return all;
}

/// Keeps the best time of each benchmark: whatever else the machine does can only add to it.
class BestTimes : public benchmark::BenchmarkReporter
{
public:
    bool ReportContext(const Context&) override { return true; }

    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            const std::string& name = run.run_name.function_name;
            if (run.error_occurred) {
                std::fprintf(stderr, "%s: %s\n", name.c_str(), run.error_message.c_str());
                failed = true;
            } else if (run.run_type == Run::RT_Iteration) {
                double& best = milliseconds.try_emplace(name, run.GetAdjustedRealTime()).first->second;
                best = std::min(best, run.GetAdjustedRealTime());
            }
        }
    }

    std::map<std::string, double> milliseconds;
    bool failed = false;
};

void registerMeasure(const std::string& name, const Comparison::Measure& measure, Comparison::Clock clock)
{
    auto* registered = benchmark::RegisterBenchmark(name.c_str(), measure);
    registered->Unit(benchmark::kMillisecond)->Repetitions(Repetitions);
    if (clock == Comparison::Clock::Manual)
        registered->UseManualTime()->Iterations(1);
    else
        registered->UseRealTime();
}

} // namespace

Comparison::Comparison(const std::string& name, double goal, const Measure& ours, const Measure& floor,
                       Clock clock)
{
    rows().push_back({name, goal});
    registerMeasure(name + "/ours", ours, clock);
    registerMeasure(name + "/floor", floor, clock);
}

bool Comparison::runAll()
{
    BestTimes times;
    benchmark::RunSpecifiedBenchmarks(&times);

    std::printf("| %-64s | %10s | %10s | %7s | %-13s |\n", "case", "ours (ms)", "floor (ms)", "ratio",
                "goal");
    std::printf("|%s|-----------:|-----------:|--------:|---------------|\n", std::string(66, '-').c_str());
    for (const Row& row : rows()) {
        const auto ours = times.milliseconds.find(row.name + "/ours");
        const auto floor = times.milliseconds.find(row.name + "/floor");
        if (ours == times.milliseconds.end() || floor == times.milliseconds.end())
            continue;
        const double ratio = ours->second / floor->second;
        std::printf("| %-64s | %10.3f | %10.3f | %7.3f | %-6.4g %-6s |\n", row.name.c_str(), ours->second,
                    floor->second, ratio, row.goal, ratio <= row.goal ? "met" : "MISSED");
    }
    return !times.failed;
}
