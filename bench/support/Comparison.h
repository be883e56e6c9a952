#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <string>

/// One row of the benchmark table: our code against a floor that is measured in the same run, so that the
/// ratio means the same on any machine. Define each as a constant at namespace scope.
class Comparison
{
public:
    using Measure = std::function<void(benchmark::State&)>;

    /// What is compared: the time on the wall, or what the two report through State::SetIterationTime.
    enum class Clock { Wall, Manual };

    /// \a goal is the highest acceptable ratio of \a ours to \a floor.
    Comparison(const std::string& name, double goal, const Measure& ours, const Measure& floor,
               Clock clock = Clock::Wall);

    /// Runs those that the command line selects and prints the table; false when one could not be measured.
    static bool runAll();
};
