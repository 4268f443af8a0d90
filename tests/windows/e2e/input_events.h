// Real keyboard and mouse input through SendInput, as a user's keyboard and mouse give it: the
// system delivers it to the foreground window's focused control.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

// Presses one key by its X keysym style name, with "shift+", "ctrl+" and "alt+" in front as
// needed: "Tab", "shift+Tab", "Right", "Return", "Escape", "a", "1", "plus", "ctrl+v".
// Returns false for a name it does not know.
bool pressNamedKey(const std::string &name);
// Presses and releases one key, with the modifiers held around it.
void pressVirtualKey(WORD virtualKey, bool shift, bool control, bool alt);
// Types text: an ASCII character by its key, with Shift where the keyboard layout needs it, any
// other as the system's packet of one UTF-16 unit, as an input method gives it.
void typeWideText(std::wstring_view text);
// The same for ASCII text.
void typeText(const std::string &text);
// A left click at a point on the screen.
void clickAt(POINT screenPoint);
