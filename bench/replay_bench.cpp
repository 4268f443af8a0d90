// Time per digit key on one long scenario line against short ones: once the display is full, a
// key must cost what it costs on a short line, not grow with the keys before it. Both benchmarks
// press 10^6 keys per iteration, as one line of 10^6 keys or as 1000 lines of 10^3.
#include "ratio_reporter.h"
#include "scenario.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

constexpr long keysPerIteration = 1'000'000;

std::string digitKeys(long count)
{
    std::string line = "[";
    for (long i = 0; i < count; ++i)
        line += i == 0 ? "\"1\"" : ",\"1\"";
    return line + "]";
}

void pressDigitKeys(benchmark::State &state, long keysPerLine)
{
    const std::string line = digitKeys(keysPerLine);
    for (auto _ : state)
        for (long done = 0; done < keysPerIteration; done += keysPerLine)
            benchmark::DoNotOptimize(replay::runScenario(line, '.'));
    state.counters["per_key"] =
        benchmark::Counter(keysPerIteration, benchmark::Counter::kIsIterationInvariantRate |
                                                 benchmark::Counter::kInvert);
}

void DigitKeysOnOneLineOf1e6(benchmark::State &state)
{
    pressDigitKeys(state, 1'000'000);
}

void DigitKeysOnLinesOf1e3(benchmark::State &state)
{
    pressDigitKeys(state, 1'000);
}

BENCHMARK(DigitKeysOnOneLineOf1e6)->Unit(benchmark::kMillisecond);
BENCHMARK(DigitKeysOnLinesOf1e3)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return bench::runBenchmarks(argc, argv, {{"DigitKeysOnOneLineOf1e6", "DigitKeysOnLinesOf1e3"}});
}
