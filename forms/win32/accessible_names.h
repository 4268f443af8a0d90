#pragma once

#include <windows.h>

#include <map>
#include <string>

namespace forms::win32 {

// Names for screen readers: the name a reader says instead of the caption. The names are kept
// here, and each control answers the system's request for its accessible object (WM_GETOBJECT)
// with the system's own object under its name (namedObject). The accessibility libraries and
// COM start at the first such request, not with the program.
class AccessibleNames {
public:
    AccessibleNames() = default;
    ~AccessibleNames();
    AccessibleNames(const AccessibleNames &) = delete;
    AccessibleNames &operator=(const AccessibleNames &) = delete;

    void set(HWND control, const std::wstring &name);
    // Called before the control's window is destroyed.
    void clear(HWND control);

    // The control's answer to WM_GETOBJECT with `objectId`, when it gives its name itself;
    // 0 to leave the answer to the system.
    LRESULT namedObject(HWND control, WPARAM flags, LPARAM objectId);

private:
    std::map<HWND, std::wstring> names_;
    bool comStarted_ = false;
};

// The application's names, for the controls to use; null when there is no application.
void setAccessibleNames(AccessibleNames *names);
AccessibleNames *accessibleNames();

} // namespace forms::win32
