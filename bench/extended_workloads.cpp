// Compiled twice: as it stands for the x87 unit, and with calc and rtl renamed to calc_software
// and rtl_software on top of the software arithmetic (DENTAKU_WORKLOADS = softwareWorkloads).
#include "extended_workloads.h"

#include "bench_inputs.h"
#include "calc/calculator_state.h"
#include "calc/display.h"
#include "calc/keys.h"
#include "calc/number_text.h"
#include "rtl/extended.h"

#include <array>
#include <vector>

namespace bench {

namespace {

using calc::Key;

// "123.567+89.0123-456=": entry, a sum kept in a register, a difference laid out by the pattern
// format.
constexpr std::array<Key, 20> keys{
    Key::Digit1, Key::Digit2, Key::Digit3, Key::Point,  Key::Digit5, Key::Digit6, Key::Digit7,
    Key::Plus,   Key::Digit8, Key::Digit9, Key::Point,  Key::Digit0, Key::Digit1, Key::Digit2,
    Key::Digit3, Key::Minus,  Key::Digit4, Key::Digit5, Key::Digit6, Key::Equals,
};

void twentyKeys()
{
    calc::TextDisplay display;
    calc::CalculatorState state;
    for (const Key key : keys)
        calc::pressKey(key, display, state, '.');
}

std::size_t formatGeneral(std::size_t i)
{
    const std::vector<double> &results = calculatorResults();
    return calc::formatGeneral(results[i % results.size()], '.').size();
}

std::size_t formatPattern(std::size_t i)
{
    static const std::vector<rtl::Extended> differences = [] {
        std::vector<rtl::Extended> out;
        for (const auto &[a, b] : differencePairs())
            out.push_back(rtl::extendedDifference(a, b));
        return out;
    }();
    return calc::formatPattern(differences[i % differences.size()], '.').size();
}

} // namespace

#ifndef DENTAKU_WORKLOADS
#define DENTAKU_WORKLOADS hardwareWorkloads
#endif

ExtendedWorkloads DENTAKU_WORKLOADS()
{
    return {twentyKeys, formatGeneral, formatPattern};
}

} // namespace bench
