// Time per call of the number text conversions against the C library's nearest counterparts,
// on the same inputs in the same run: formatGeneral and snprintf("%.15G"), formatPattern and
// snprintf("%.7Lf"), textToNumber and strtod.
#include "bench_inputs.h"
#include "calc/number_text.h"
#include "ratio_reporter.h"
#include "rtl/extended.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

namespace {

// Walks the inputs round and round, one per iteration.
template <typename T> class Cycle {
public:
    explicit Cycle(const std::vector<T> &items)
        : items_(items)
    {
    }
    const T &next()
    {
        const T &item = items_[index_];
        index_ = index_ + 1 == items_.size() ? 0 : index_ + 1;
        return item;
    }

private:
    const std::vector<T> &items_;
    std::size_t index_ = 0;
};

void FormatGeneral(benchmark::State &state)
{
    Cycle values(bench::calculatorResults());
    for (auto _ : state)
        benchmark::DoNotOptimize(calc::formatGeneral(values.next(), '.'));
}

void SnprintfG15(benchmark::State &state)
{
    Cycle values(bench::calculatorResults());
    char text[40];
    for (auto _ : state) {
        std::snprintf(text, sizeof text, "%.15G", values.next());
        benchmark::DoNotOptimize(text);
    }
}

void FormatPattern(benchmark::State &state)
{
    Cycle values(bench::extendedDifferences());
    for (auto _ : state)
        benchmark::DoNotOptimize(calc::formatPattern(values.next(), '.'));
}

void SnprintfLf7(benchmark::State &state)
{
    Cycle values(bench::extendedDifferences());
    // "%.7Lf" writes every integer digit: 1e300 needs 300 of them.
    char text[400];
    for (auto _ : state) {
        std::snprintf(text, sizeof text, "%.7Lf", values.next());
        benchmark::DoNotOptimize(text);
    }
}

void TextToNumber(benchmark::State &state)
{
    Cycle texts(bench::displayTexts());
    for (auto _ : state)
        benchmark::DoNotOptimize(calc::textToNumber(texts.next(), '.'));
}

void Strtod(benchmark::State &state)
{
    Cycle texts(bench::displayTexts());
    for (auto _ : state)
        benchmark::DoNotOptimize(std::strtod(texts.next().c_str(), nullptr));
}

BENCHMARK(FormatGeneral);
BENCHMARK(SnprintfG15);
BENCHMARK(FormatPattern);
BENCHMARK(SnprintfLf7);
BENCHMARK(TextToNumber);
BENCHMARK(Strtod);

} // namespace

int main(int argc, char **argv)
{
    rtl::resetFloatingPointUnit();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    bench::RatioReporter reporter({{"FormatGeneral", "SnprintfG15"},
                                   {"FormatPattern", "SnprintfLf7"},
                                   {"TextToNumber", "Strtod"}});
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
