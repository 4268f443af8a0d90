// The dialog keys: which key, with which modifiers, on the display or on a key, does
// what; and the tab order's wrapping.
#include "forms/dialog_keys.h"

#include <gtest/gtest.h>

#include <vector>

using forms::DialogAction;
using forms::DialogKey;
using forms::FocusedControl;
using forms::KeyModifiers;

namespace {

struct Case {
    DialogKey key;
    KeyModifiers modifiers;
    FocusedControl focused;
    DialogAction expected;
};

constexpr KeyModifiers none{};
constexpr KeyModifiers shift{true, false, false};
constexpr KeyModifiers control{false, true, false};
constexpr KeyModifiers alt{false, false, true};
constexpr KeyModifiers shiftControl{true, true, false};
constexpr KeyModifiers shiftAlt{true, false, true};
constexpr KeyModifiers controlAlt{false, true, true}; // also AltGr

void expectCases(const std::vector<Case> &cases)
{
    for (size_t i = 0; i < cases.size(); ++i) {
        const Case &c = cases[i];
        EXPECT_EQ(forms::dialogAction(c.key, c.modifiers, c.focused), c.expected) << "case " << i;
    }
}

} // namespace

TEST(DialogKeys, TabWrapsThroughTheOrderWithoutControlOrAlt)
{
    for (FocusedControl focused : {FocusedControl::Display, FocusedControl::Key})
        expectCases({
            {DialogKey::Tab, none, focused, DialogAction::FocusNext},
            {DialogKey::Tab, shift, focused, DialogAction::FocusPrevious},
            {DialogKey::Tab, control, focused, DialogAction::PassOn},
            {DialogKey::Tab, alt, focused, DialogAction::PassOn},
            {DialogKey::Tab, shiftControl, focused, DialogAction::PassOn},
            {DialogKey::Tab, shiftAlt, focused, DialogAction::PassOn},
            {DialogKey::Tab, controlAlt, focused, DialogAction::PassOn},
        });
}

TEST(DialogKeys, ArrowsMoveTheFocusOnAKeyOnly)
{
    const auto key = FocusedControl::Key;
    const auto display = FocusedControl::Display;
    expectCases({
        {DialogKey::Right, none, key, DialogAction::FocusNext},
        {DialogKey::Down, none, key, DialogAction::FocusNext},
        {DialogKey::Left, none, key, DialogAction::FocusPrevious},
        {DialogKey::Up, none, key, DialogAction::FocusPrevious},
        // Shift and Ctrl do not stop them; Alt does.
        {DialogKey::Right, shift, key, DialogAction::FocusNext},
        {DialogKey::Up, control, key, DialogAction::FocusPrevious},
        {DialogKey::Down, alt, key, DialogAction::PassOn},
        {DialogKey::Left, controlAlt, key, DialogAction::PassOn},
        // The display keeps them for its caret.
        {DialogKey::Right, none, display, DialogAction::PassOn},
        {DialogKey::Down, none, display, DialogAction::PassOn},
        {DialogKey::Left, shift, display, DialogAction::PassOn},
        {DialogKey::Up, control, display, DialogAction::PassOn},
    });
}

TEST(DialogKeys, EnterClicksTheFocusedKeyAndEscapeDoesNothing)
{
    const auto key = FocusedControl::Key;
    const auto display = FocusedControl::Display;
    expectCases({
        {DialogKey::Enter, none, key, DialogAction::ClickFocused},
        {DialogKey::Enter, shift, key, DialogAction::ClickFocused},
        {DialogKey::Enter, control, key, DialogAction::ClickFocused},
        {DialogKey::Enter, alt, key, DialogAction::PassOn},
        {DialogKey::Enter, none, display, DialogAction::Ignore},
        {DialogKey::Enter, shift, display, DialogAction::Ignore},
        {DialogKey::Escape, none, key, DialogAction::Ignore},
        {DialogKey::Escape, none, display, DialogAction::Ignore},
        {DialogKey::Escape, shift, key, DialogAction::Ignore},
    });
}

TEST(DialogKeys, OtherKeysGoToTheControl)
{
    for (FocusedControl focused : {FocusedControl::Display, FocusedControl::Key})
        for (KeyModifiers modifiers : {none, shift, control, alt})
            EXPECT_EQ(forms::dialogAction(DialogKey::Other, modifiers, focused),
                      DialogAction::PassOn);
}

TEST(DialogKeys, TabNeighbourWraps)
{
    struct Step {
        int index, count;
        bool forward;
        int expected;
    };
    const Step steps[] = {
        {0, 18, true, 1},  {16, 18, true, 17},  {17, 18, true, 0}, // "=" back to the display
        {1, 18, false, 0}, {0, 18, false, 17},  {5, 18, false, 4},
        {0, 1, true, 0},   {0, 1, false, 0},    // a single control
        {-1, 18, true, 0}, {-1, 18, false, 17}, // from outside the order
        {18, 18, true, 0}, {40, 18, false, 17},
    };
    for (const Step &s : steps)
        EXPECT_EQ(forms::tabNeighbour(s.index, s.count, s.forward), s.expected)
            << s.index << " of " << s.count << (s.forward ? " forwards" : " backwards");
}

TEST(DialogKeys, EighteenTabsComeBackToTheStart)
{
    int index = 0;
    for (int i = 0; i < 18; ++i)
        index = forms::tabNeighbour(index, 18, true);
    EXPECT_EQ(index, 0);
    for (int i = 0; i < 18; ++i)
        index = forms::tabNeighbour(index, 18, false);
    EXPECT_EQ(index, 0);
}
