// Time per call of the number text conversions against the C library's nearest counterparts,
// on the same inputs in the same run: formatGeneral and snprintf("%.15G"), formatPattern and
// snprintf("%.7Lf"), textToNumber and strtod. Where both implementations of the extended type
// are built, twenty key presses and the two formats on each of them, software over hardware.
#include "bench_inputs.h"
#include "calc/number_text.h"
#include "extended_workloads.h"
#include "ratio_reporter.h"
#include "rtl/extended.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

namespace {

// Walks the inputs round and round, one per iteration.
template <typename T> class Cycle {
public:
    // Only a reference to items is kept, so the vector must outlive the Cycle. An empty vector
    // would be indexed out of range on the first call to next.
    explicit Cycle(const std::vector<T> &items)
        : items_(items)
    {
    }
    const T &next()
    {
        const T &item = items_[index_];
        // After the last item the index wraps to 0, so the benchmark runs for as many iterations
        // as it needs, whatever the input count.
        index_ = index_ + 1 == items_.size() ? 0 : index_ + 1;
        return item;
    }

private:
    const std::vector<T> &items_;
    std::size_t index_ = 0;
};

// Each iteration formats one calculator result. SnprintfG15 walks the same results in the same
// order, so the two are timed on equal inputs.
void FormatGeneral(benchmark::State &state)
{
    Cycle values(bench::calculatorResults());
    for (auto _ : state)
        benchmark::DoNotOptimize(calc::formatGeneral(values.next(), '.'));
}

void SnprintfG15(benchmark::State &state)
{
    Cycle values(bench::calculatorResults());
    // For "%.15G", 40 bytes covers a sign, fifteen digits, a point and an exponent as long as
    // E+308.
    char text[40];
    for (auto _ : state) {
        std::snprintf(text, sizeof text, "%.15G", values.next());
        benchmark::DoNotOptimize(text);
    }
}

// Built once from differencePairs, so FormatPattern and SnprintfLf7 convert the same differences:
// here in the extended type, there as long double.
const std::vector<rtl::Extended> &extendedDifferences()
{
    static const std::vector<rtl::Extended> differences = [] {
        std::vector<rtl::Extended> out;
        for (const auto &[a, b] : bench::differencePairs())
            out.push_back(rtl::extendedDifference(a, b));
        return out;
    }();
    return differences;
}

void FormatPattern(benchmark::State &state)
{
    Cycle values(extendedDifferences());
    for (auto _ : state)
        benchmark::DoNotOptimize(calc::formatPattern(values.next(), '.'));
}

void SnprintfLf7(benchmark::State &state)
{
    Cycle values(bench::longDoubleDifferences());
    // "%.7Lf" writes every integer digit: 1e300 needs 300 of them.
    char text[400];
    for (auto _ : state) {
        // The long double from longDoubleDifferences is formatted with seven fixed decimals, the
        // library's nearest counterpart to formatPattern.
        std::snprintf(text, sizeof text, "%.7Lf", values.next());
        benchmark::DoNotOptimize(text);
    }
}

void TextToNumber(benchmark::State &state)
{
    // TextToNumber and Strtod both walk displayTexts, so they read the same texts: those as typed
    // and those the two formats wrote.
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

template <bench::ExtendedWorkloads (*workloads)()> void TwentyKeys(benchmark::State &state)
{
    // workloads() is called once, before the timed loop, so only the twenty key presses are
    // measured.
    const auto twentyKeys = workloads().twentyKeys;
    for (auto _ : state)
        twentyKeys();
}

template <bench::ExtendedWorkloads (*workloads)(), bool general>
void ExtendedFormat(benchmark::State &state)
{
    // The format is chosen once, outside the loop. i only counts up, and the workload reduces it
    // modulo its inputs.
    const auto format = general ? workloads().formatGeneral : workloads().formatPattern;
    std::size_t i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(format(i++));
}

#ifdef DENTAKU_BENCH_BOTH_EXTENDED
// These six run only when both implementations of the extended type are built. Their names must
// match the ones in the pairs given to runBenchmarks.
BENCHMARK(TwentyKeys<bench::hardwareWorkloads>)->Name("HardwareTwentyKeys");
BENCHMARK(TwentyKeys<bench::softwareWorkloads>)->Name("SoftwareTwentyKeys");
BENCHMARK(ExtendedFormat<bench::hardwareWorkloads, true>)->Name("HardwareFormatGeneral");
BENCHMARK(ExtendedFormat<bench::softwareWorkloads, true>)->Name("SoftwareFormatGeneral");
BENCHMARK(ExtendedFormat<bench::hardwareWorkloads, false>)->Name("HardwareFormatPattern");
BENCHMARK(ExtendedFormat<bench::softwareWorkloads, false>)->Name("SoftwareFormatPattern");
#endif

BENCHMARK(FormatGeneral);
BENCHMARK(SnprintfG15);
BENCHMARK(FormatPattern);
BENCHMARK(SnprintfLf7);
BENCHMARK(TextToNumber);
BENCHMARK(Strtod);

} // namespace

int main(int argc, char **argv)
{
    // Each pair yields one ratio line, measured over baseline. A pair whose benchmarks did not
    // run, such as the Software ones in a single-implementation build, prints nothing.
    return bench::runBenchmarks(argc, argv,
                                {{"FormatGeneral", "SnprintfG15"},
                                 {"FormatPattern", "SnprintfLf7"},
                                 {"TextToNumber", "Strtod"},
                                 {"SoftwareTwentyKeys", "HardwareTwentyKeys"},
                                 {"SoftwareFormatGeneral", "HardwareFormatGeneral"},
                                 {"SoftwareFormatPattern", "HardwareFormatPattern"},
                                 {"SoftwareFormatGeneral", "SnprintfG15"},
                                 {"SoftwareFormatPattern", "SnprintfLf7"}});
}
