#pragma once

// What the window layer's contract tests need of a toolkit beyond the neutral headers: making
// the application object, running its events, and seeing and driving its windows as a user
// does. One implementation per toolkit (toolkit_shim_qt.cpp, toolkit_shim_win32.cpp); where the
// toolkits differ, the difference is here. Texts are UTF-8.

#include "forms/form_layout.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class TApplication;
class TButton;
class TControl;
class TEdit;
class TForm;

namespace contract {

// Pins the test world before anything else runs. Returns why no window can be shown here, or
// an empty text when one can.
std::string prepareTestWorld();

// The test's environment variable `name` in UTF-8, or nothing when it is not set.
std::optional<std::string> environmentText(const char *name);

// The application object as the toolkit's start-up makes it. From now until it goes, every
// error box is closed with OK as soon as it opens (see takeErrorBoxes).
std::unique_ptr<TApplication> makeApplication();

// Handles every event that is pending, as the program's event loop would.
void processEvents();
// Runs `action` from the event loop once `milliseconds` have passed.
void after(int milliseconds, std::function<void()> action);
// Waits until the form's window is the active window with the focus on one of its controls.
bool waitUntilActive(const TForm &form);
bool isVisible(const TForm &form);
// Closes the window as the user does with its close box.
void closeWindow(const TForm &form);

// The accessible name of the control with the focus; "(none)" for none.
std::string focusName();
void setFocus(const TControl &control);

enum class Key {
    Tab,
    Enter,
    Escape,
    Space,
    Left,
    Right,
    Up,
    Down,
};
struct Modifiers {
    bool shift = false;
    bool control = false;
    bool alt = false;
};
// Presses and releases `key` on the focused control as the keyboard does, and handles what it
// sets off.
void press(Key key, Modifiers modifiers = {});
// Types `text` on the focused control: ASCII key by key, any other character as an input
// method enters it.
void typeText(const std::string &text);
// Whether, since the last call, the toolkit was told that the keyboard is in use, so that focus
// cues hidden for a user of the mouse are shown. Qt shows them whatever was used: there it is
// told by every move of the focus by keyboard.
bool focusCuesRevealed();
// A left click in the button, as the mouse gives it.
void click(const TButton &button);
// Puts `text` on the clipboard, as another program would, and pastes it into the focused
// control with the system's paste keys (Ctrl+V).
void paste(const std::string &text);

// What the toolkit shows.
// The application title where the system shows the program's name: the name of the application
// for the docks (Qt), the taskbar entry's window (Win32).
std::string shownTitle();
std::string caption(const TControl &control);
std::string shownText(const TEdit &edit);
// In the parent's client area.
forms::Rect bounds(const TControl &control);
bool hasBoldFont(const TControl &control);
// The form's controls in the order the form made them.
std::vector<const TControl *> controlsInCreationOrder(const TForm &form);

// A selection from `start` up to `end`; an empty one is the caret.
struct Selection {
    int start = 0;
    int end = 0;
    friend bool operator==(const Selection &, const Selection &) = default;
};
void select(const TEdit &edit, Selection selection);
Selection selectionOf(const TEdit &edit);

struct ErrorBox {
    std::string caption;
    std::string text;
    friend bool operator==(const ErrorBox &, const ErrorBox &) = default;
};
// The error boxes that opened, and were closed with OK, since the last call.
std::vector<ErrorBox> takeErrorBoxes();

// The texts told to screen readers since the last call, as a screen reader hears them.
std::vector<std::string> takeScreenReaderAnnouncements();

enum class Notice {
    RegionalSettings, // the user's regional settings changed
    Other,            // some other change of the system's
};
// The system's notice, as the toolkit delivers it to the application.
void announce(Notice notice);

} // namespace contract
