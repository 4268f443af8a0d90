/*
 * Prints ratio lines after the console report. ReportRuns records, for each function name, the
 * fastest adjusted real time of its successful iteration runs, then hands the runs to the console
 * reporter. Finalize prints one ratio for each pair whose two sides were both recorded.
 * runBenchmarks builds the reporter from the pairs and runs the selected benchmarks through it.
 */
#include "ratio_reporter.h"

#include "rtl/extended.h"

#include <cstdio>
#include <unistd.h>

namespace bench {

namespace {

// Colours only on a terminal, as the library's own console report does.
benchmark::ConsoleReporter::OutputOptions consoleOptions()
{
    const bool terminal = isatty(fileno(stdout)) != 0;
    return static_cast<benchmark::ConsoleReporter::OutputOptions>(
        benchmark::ConsoleReporter::OO_Tabular |
        (terminal ? benchmark::ConsoleReporter::OO_Color : benchmark::ConsoleReporter::OO_None));
}

} // namespace

RatioReporter::RatioReporter(std::vector<Pair> pairs)
    : ConsoleReporter(consoleOptions())
    , pairs_(std::move(pairs))
{
}

void RatioReporter::ReportRuns(const std::vector<Run> &runs)
{
    for (const Run &run : runs) {
        // Aggregate rows such as mean or median are skipped, so only single repetitions compete
        // for the fastest time.
        if (run.run_type != Run::RT_Iteration || run.error_occurred)
            continue;
        const std::string &name = run.run_name.function_name;
        const double time = run.GetAdjustedRealTime();
        const auto known = fastest_.find(name);
        if (known == fastest_.end() || time < known->second)
            fastest_[name] = time;
    }
    ConsoleReporter::ReportRuns(runs);
}

void RatioReporter::Finalize()
{
    for (const auto &[ours, library] : pairs_) {
        const auto a = fastest_.find(ours);
        const auto b = fastest_.find(library);
        // A pair is skipped if either side is missing, or if its baseline time is zero or less,
        // which avoids dividing by it.
        if (a == fastest_.end() || b == fastest_.end() || b->second <= 0)
            continue;
        std::printf("ratio %s / %s: %.2f\n", ours.c_str(), library.c_str(), a->second / b->second);
    }
    // Flushing here sends the ratio lines out before anything the console reporter's own Finalize
    // writes.
    std::fflush(stdout);
    ConsoleReporter::Finalize();
}

int runBenchmarks(int argc, char **argv, std::vector<RatioReporter::Pair> pairs)
{
    // The floating-point unit is set before any benchmark, so the extended arithmetic runs as it
    // does in the program.
    rtl::resetFloatingPointUnit();
    benchmark::Initialize(&argc, argv);
    // An unrecognized command-line argument ends the run with status 1, before any benchmark runs.
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    RatioReporter reporter(std::move(pairs));
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}

} // namespace bench
