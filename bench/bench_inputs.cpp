/*
 * Builds each benchmark input once, on first use, in a function-local static that every later call
 * returns. typedValues parses the sixteen typed texts and adds 1/3, giving seventeen values.
 * calculatorResults combines every ordered pair of them by sum, product and quotient in extended
 * precision. differencePairs, longDoubleDifferences and displayTexts are built from those results,
 * and each calls what it needs, so they may be called in any order.
 */
#include "bench_inputs.h"

#include "calc/number_text.h"
#include "rtl/extended.h"

#include <array>
#include <cmath>
#include <cstdlib>

namespace bench {

namespace {

const std::array<const char *, 16> typedTexts{
    "12",  "0.1",     "0.333333333333333", "123456.789", "1e-5",   "1e300", "7",   "99.5",
    "0.2", "1000000", "3.14159",           "2",          "0.0005", "42",    "-15", "1.5"};

std::vector<double> typedValues()
{
    std::vector<double> values;
    for (const char *text : typedTexts)
        values.push_back(std::strtod(text, nullptr));
    // 1/3 has no finite decimal text, so it is computed rather than parsed.
    values.push_back(1.0 / 3);
    return values;
}

} // namespace

const std::vector<double> &calculatorResults()
{
    static const std::vector<double> results = [] {
        std::vector<double> out;
        const std::vector<double> typed = typedValues();
        for (const double a : typed)
            for (const double b : typed)
                for (const rtl::Extended r :
                     {rtl::Extended(a) + rtl::Extended(b), rtl::Extended(a) * rtl::Extended(b),
                      rtl::Extended(a) / rtl::Extended(b)}) {
                    // The extended result is rounded to the nearest double, and any result that is
                    // not finite is left out. For example, 1e300 * 1e300 overflows the double, so
                    // the list holds fewer than 17 * 17 * 3 = 867 entries.
                    const double stored = r.nearestDouble();
                    if (std::isfinite(stored))
                        out.push_back(stored);
                }
        return out;
    }();
    return results;
}

const std::vector<std::pair<double, double>> &differencePairs()
{
    static const std::vector<std::pair<double, double>> pairs = [] {
        std::vector<std::pair<double, double>> out;
        const std::vector<double> typed = typedValues();
        const std::vector<double> &results = calculatorResults();
        for (std::size_t i = 0; i < results.size(); ++i)
            out.emplace_back(results[i], typed[i % typed.size()]);
        return out;
    }();
    return pairs;
}

const std::vector<long double> &longDoubleDifferences()
{
    static const std::vector<long double> differences = [] {
        std::vector<long double> out;
        // a is widened to long double before the subtraction, so the difference is computed in
        // long double.
        for (const auto &[a, b] : differencePairs())
            out.push_back(static_cast<long double>(a) - b);
        return out;
    }();
    return differences;
}

const std::vector<std::string> &displayTexts()
{
    static const std::vector<std::string> texts = [] {
        // The list starts with the sixteen texts exactly as typed.
        std::vector<std::string> out(typedTexts.begin(), typedTexts.end());
        const std::vector<double> &results = calculatorResults();
        const std::vector<std::pair<double, double>> &pairs = differencePairs();
        // Stepping by three takes a third of the results. Each step adds three texts: the general
        // format of results[i], the pattern format of that pair's extended difference, and a typed
        // text.
        for (std::size_t i = 0; i < results.size(); i += 3) {
            out.push_back(calc::formatGeneral(results[i], '.'));
            out.push_back(
                calc::formatPattern(rtl::extendedDifference(pairs[i].first, pairs[i].second), '.'));
            // The typed text is chosen modulo 16, not 17, so it drifts against the typed values
            // the pairs use.
            out.push_back(typedTexts[i % typedTexts.size()]);
        }
        return out;
    }();
    return texts;
}

} // namespace bench
