#pragma once

namespace forms {

// The window's dialog keys, decided apart from any window and toolkit so the rule can be
// tested alone. Each toolkit's form window asks the rule about every key press that reaches one
// of its controls, before the control (or the toolkit's own focus handling) sees it.

enum class DialogKey {
    Tab,
    Enter,
    Escape,
    Left,
    Right,
    Up,
    Down,
    Other,
};

struct KeyModifiers {
    bool shift = false;
    bool control = false;
    bool alt = false;
};

// What has the focus when the key is pressed.
enum class FocusedControl {
    Display, // the edit box: it keeps the arrow keys for its caret
    Key,     // a push button
};

enum class DialogAction {
    PassOn,        // the control gets the key as usual
    FocusNext,     // next control in tab order, wrapping
    FocusPrevious, // previous control in tab order, wrapping
    ClickFocused,  // the focused key is clicked
    Ignore,        // nothing happens, and the control does not see the key
};

// Tab and Shift+Tab move through the tab order, not with Ctrl or Alt held. On a key, Right and
// Down go to the next control and Left and Up to the previous one, not with Alt held. Enter
// clicks the focused key and does nothing in the display; Escape does nothing anywhere.
DialogAction dialogAction(DialogKey key, KeyModifiers modifiers, FocusedControl focused);

// Whether the action is a move by keyboard, after which the focus cues are shown: a user who
// began with the mouse, for whom the system hides them, sees where the focus went from the first
// Tab or arrow key on.
bool revealsFocusCues(DialogAction action);

// The place in a tab order of `count` controls that is one step from `index`, wrapping at both
// ends. An `index` outside the order steps from before the first control (forwards) or after
// the last one (backwards). `count` is at least 1.
int tabNeighbour(int index, int count, bool forward);

} // namespace forms
