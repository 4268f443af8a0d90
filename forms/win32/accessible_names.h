#pragma once

#include <windows.h>

#include <oleacc.h>

#include <string>

namespace forms::win32 {

// Names for screen readers, given to the system's accessibility interface as a property of
// each control's window (IAccPropServices): the name a reader says instead of the caption.
// Without the interface (no COM, or a system that lacks it) the controls keep the names the
// system gives them, their captions.
class AccessibleNames {
public:
    AccessibleNames();
    ~AccessibleNames();
    AccessibleNames(const AccessibleNames &) = delete;
    AccessibleNames &operator=(const AccessibleNames &) = delete;

    // False when the system did not take the name.
    bool set(HWND control, const std::wstring &name);
    // Called before the control's window is destroyed.
    void clear(HWND control);

private:
    bool comStarted_ = false;
    IAccPropServices *services_ = nullptr;
};

// The application's names, for the controls to use; null when there is no application.
void setAccessibleNames(AccessibleNames *names);
AccessibleNames *accessibleNames();

} // namespace forms::win32
