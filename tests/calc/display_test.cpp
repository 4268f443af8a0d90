// The display's maximum length: what the window's edit box keeps of a text put there by a key
// or typed by the user, and the same on the display without a window.
#include "calc/display.h"
#include "calc/keys.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Every case is sized from the display's limit, so the tests follow any change to it.
constexpr size_t full = calc::displayMaxLength;
// 表 in the code page and in UTF-8.
const std::string hyo = "\x95\x5c";
// In the code page hyo is two bytes, and in UTF-8 three, yet it is one character and one UTF-16
// code unit. The cases use this to tell bytes from characters.
const std::string hyoUtf8 = "表";

// Repeats text n times; with hyo this builds strings whose byte length is twice their character
// count.
std::string times(size_t n, const std::string &text)
{
    std::string out;
    for (size_t i = 0; i < n; ++i)
        out += text;
    return out;
}

// Each case sets a text, appends pieces in order, and states what must remain.
TEST(DisplayLimit, TextIsCutToItsFirstCharacters)
{
    struct Case {
        const char *what;
        std::string set;
        std::vector<std::string> appended;
        std::string shown;
    } cases[] = {
        {"short text", "12", {"3"}, "123"},
        {"long text", std::string(40000, '1'), {}, std::string(full, '1')},
        {"full: appending drops", std::string(full, '1'), {"2", ".", "0"}, std::string(full, '1')},
        {"one free: the first fits",
         std::string(full - 1, '1'),
         {"2", "3"},
         std::string(full - 1, '1') + "2"},
        {"double-byte characters count one", times(full + 5, hyo), {"1"}, times(full, hyo)},
        {"mixed, cut after the last whole character",
         "1" + times(full, hyo),
         {},
         "1" + times(full - 1, hyo)},
        {"a lone lead byte pairs with what follows",
         std::string(full - 1, '1') + "\x95",
         {"\x5c", "2"},
         std::string(full - 1, '1') + hyo},
        {"empty", "", {"", "5"}, "5"},
    };
    // Each case runs twice, once through append and once by replacing the text with the joined
    // text, and both ways must show the same.
    for (const auto &c : cases) {
        calc::TextDisplay display;
        display.setText(c.set);
        for (const auto &tail : c.appended)
            display.append(tail);
        EXPECT_EQ(display.text(), c.shown) << c.what;
        // The display's own append is what the window's replace-with-the-joined-text gives.
        calc::TextDisplay joined;
        joined.setText(c.set);
        for (const auto &tail : c.appended)
            joined.setText(joined.text() + tail);
        EXPECT_EQ(joined.text(), c.shown) << c.what;
    }
}

// The cases show that the limit counts UTF-16 code units. With full - 1 digits, the high half of a
// pair is the last unit kept. With full - 2 digits, the whole pair fits and the 2 after it is
// dropped. Either way the code page has no mapping, so "?" appears.
TEST(DisplayLimit, TypedTextKeepsTheFirstUtf16CodeUnits)
{
    const std::string smile = "\U0001F600"; // beyond U+FFFF: two code units
    struct Case {
        const char *what;
        std::string typed;
        std::string shown;
    } cases[] = {
        {"short", "12", "12"},
        {"long", std::string(40000, '1'), std::string(full, '1')},
        {"exactly full", std::string(full, '1'), std::string(full, '1')},
        {"double-byte", times(40000, hyoUtf8), times(full, hyo)},
        {"a pair cut in half is ?", std::string(full - 1, '1') + smile + "2",
         std::string(full - 1, '1') + "?"},
        {"a whole pair counts two", std::string(full - 2, '1') + smile + "2",
         std::string(full - 2, '1') + "?"},
        {"no mapping is ?", "1€", "1?"},
        {"empty", "", ""},
    };
    // typedText takes the typed UTF-8 and returns code-page text, cut to the limit.
    for (const auto &c : cases)
        EXPECT_EQ(calc::typedText(c.typed), c.shown) << c.what;
}

TEST(DisplayLimit, KeysOnAFullDisplayChangeOnlyTheFlags)
{
    calc::TextDisplay display;
    calc::CalculatorState state;
    // A first digit starts an entry, so the keys below would extend the text if there were room.
    calc::pressKey(calc::Key::Digit1, display, state, '.');
    display.setText(std::string(full, '2'));
    for (calc::Key key : {calc::Key::Digit3, calc::Key::Digit0, calc::Key::Point})
        calc::pressKey(key, display, state, '.');
    // The text stays as it was after three keys; the flags still record that a digit and a point
    // were entered.
    EXPECT_EQ(display.text(), std::string(full, '2'));
    EXPECT_EQ(state.EntryFlag, 1.0);
    EXPECT_EQ(state.PointFlag, 1.0);
}

} // namespace
