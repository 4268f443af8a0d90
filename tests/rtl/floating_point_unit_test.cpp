#include "calc/keys.h"
#include "rtl/extended.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

// The x87 unit's environment as the program loads it, on every system whose long double is
// the x87 format: Linux sets the word through the C library, Windows directly.
namespace {

std::uint16_t x87ControlWord()
{
    std::uint16_t word = 0;
    asm volatile("fnstcw %0" : "=m"(word));
    return word;
}

void loadX87ControlWord(std::uint16_t word)
{
    asm volatile("fldcw %0" : : "m"(word));
}

std::uint32_t sseControl()
{
    std::uint32_t word = 0;
    asm volatile("stmxcsr %0" : "=m"(word));
    return word;
}

constexpr std::uint16_t programWord = 0x137F;

// 1 + (2^-53 + 2^-78): at 64-bit precision the sum is 1 + 2^-53, a tie that a double stores
// as 1; at a double's 53-bit precision it rounds straight up to 1 + 2^-52.
double sumThatShowsThePrecision()
{
    return rtl::storeDoubleOf(rtl::Extended(1.0) +
                              rtl::Extended(std::ldexp(1.0, -53) + std::ldexp(1.0, -78)));
}

TEST(FloatingPointUnit, ResetLoadsTheProgramsWordWhateverWasThere)
{
    // 0x027F is how 64-bit Windows starts a program (53-bit precision); 0x0C7F rounds toward
    // zero; 0x1372 leaves overflow and division by zero unmasked.
    for (const std::uint16_t before : {0x027F, 0x037F, 0x0C7F, 0x1372}) {
        loadX87ControlWord(before);
        rtl::resetFloatingPointUnit();
        EXPECT_EQ(x87ControlWord(), programWord) << std::hex << "from 0x" << before;
        EXPECT_EQ(sumThatShowsThePrecision(), 1.0) << std::hex << "from 0x" << before;
    }
    // The SSE unit, which does the double arithmetic: every exception masked, round to nearest,
    // subnormals neither flushed nor read as zero.
    EXPECT_EQ(sseControl() & 0xFFC0, 0x1F80u);
}

TEST(FloatingPointUnit, KeysRunUnderTheProgramsWord)
{
    rtl::resetFloatingPointUnit();
    calc::TextDisplay display;
    calc::CalculatorState state;
    for (const calc::Key key :
         {calc::Key::Digit1, calc::Key::Divide, calc::Key::Digit3, calc::Key::Equals,
          calc::Key::Times, calc::Key::Digit9, calc::Key::Digit9, calc::Key::Equals})
        calc::pressKey(key, display, state, '.');
    EXPECT_EQ(x87ControlWord(), programWord);
    EXPECT_EQ(sumThatShowsThePrecision(), 1.0);
}

TEST(FloatingPointUnit, OverflowIsAnInfinityNotATrap)
{
    rtl::resetFloatingPointUnit();
    const rtl::Extended huge = std::ldexp(1.0, 1023);
    rtl::Extended product = huge;
    for (int i = 0; i < 20; ++i)
        product = product * huge;
    EXPECT_TRUE(std::isinf(product.nearestDouble()));
    EXPECT_EQ(x87ControlWord(), programWord);
}

} // namespace
