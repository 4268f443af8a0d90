// Real keyboard and mouse input through SendInput, as a user's keyboard and mouse give it: the
// system delivers it to the foreground window's focused control.
#pragma once

#include <windows.h>

#include <string>

// Presses one key by its X keysym style name, with "shift+", "ctrl+" and "alt+" in front as
// needed: "Tab", "shift+Tab", "Right", "Return", "Escape", "a", "1", "plus", "ctrl+v".
// Returns false for a name it does not know.
bool pressNamedKey(const std::string &name);
// Types ASCII text key by key, with Shift where the keyboard layout needs it.
void typeText(const std::string &text);
// A left click at a point on the screen.
void clickAt(POINT screenPoint);
