#include "bench_inputs.h"

#include "calc/number_text.h"

#include <array>
#include <cmath>
#include <cstdlib>

namespace bench {

namespace {

const std::array<const char *, 16> typedTexts{
    "12",  "0.1",     "0.333333333333333", "123456.789", "1e-5",   "1e300", "7",   "99.5",
    "0.2", "1000000", "3.14159",           "2",          "0.0005", "42",    "-15", "1.5"};

std::vector<long double> typedValues()
{
    std::vector<long double> values;
    for (const char *text : typedTexts)
        values.push_back(std::strtod(text, nullptr));
    values.push_back(1.0 / 3);
    return values;
}

} // namespace

const std::vector<double> &calculatorResults()
{
    static const std::vector<double> results = [] {
        std::vector<double> out;
        const std::vector<long double> typed = typedValues();
        for (const long double a : typed)
            for (const long double b : typed)
                for (const long double r : {a + b, a * b, a / b}) {
                    const auto stored = static_cast<double>(r);
                    if (std::isfinite(stored))
                        out.push_back(stored);
                }
        return out;
    }();
    return results;
}

const std::vector<long double> &extendedDifferences()
{
    static const std::vector<long double> differences = [] {
        std::vector<long double> out;
        const std::vector<long double> typed = typedValues();
        const std::vector<double> &results = calculatorResults();
        for (std::size_t i = 0; i < results.size(); ++i)
            out.push_back(results[i] - typed[i % typed.size()]);
        return out;
    }();
    return differences;
}

const std::vector<std::string> &displayTexts()
{
    static const std::vector<std::string> texts = [] {
        std::vector<std::string> out(typedTexts.begin(), typedTexts.end());
        const std::vector<double> &results = calculatorResults();
        const std::vector<long double> &differences = extendedDifferences();
        for (std::size_t i = 0; i < results.size(); i += 3) {
            out.push_back(calc::formatGeneral(results[i], '.'));
            out.push_back(calc::formatPattern(differences[i], '.'));
            out.push_back(typedTexts[i % typedTexts.size()]);
        }
        return out;
    }();
    return texts;
}

} // namespace bench
