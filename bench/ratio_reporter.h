#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace bench {

// The console report, followed by one "ratio" line per pair of benchmarks: the time per call of
// the first over that of its baseline (ours over the C library's, or a long input's over a
// short one's), both measured in this run. With repetitions each side takes
// its fastest repetition, the one least disturbed by other work on the machine.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    using Pair = std::pair<std::string, std::string>; // measured, baseline
    explicit RatioReporter(std::vector<Pair> pairs);

    void ReportRuns(const std::vector<Run> &runs) override;
    void Finalize() override;

private:
    std::vector<Pair> pairs_;
    std::map<std::string, double> fastest_;
};

// A benchmark program's main: the floating-point unit set as the program sets it, then the
// benchmarks the command line selects, reported with the ratio lines of `pairs`.
int runBenchmarks(int argc, char **argv, std::vector<RatioReporter::Pair> pairs);

} // namespace bench
