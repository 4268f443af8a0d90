#pragma once

#include <windows.h>

#include <string>

namespace forms::win32 {

// Names for screen readers: the name a reader says instead of the caption. The names are kept in
// the window registry, and each control answers the system's request for its accessible object
// (WM_GETOBJECT) with the system's own object under its name. The accessibility libraries and
// COM start at the first such request, not with the program; this holds whether COM was started.
class AccessibleNames {
public:
    AccessibleNames() = default;
    ~AccessibleNames();
    AccessibleNames(const AccessibleNames &) = delete;
    AccessibleNames &operator=(const AccessibleNames &) = delete;

    // The control's answer to WM_GETOBJECT with `objectId` under `name`; 0 to leave the answer
    // to the system.
    LRESULT namedObject(HWND control, WPARAM flags, LPARAM objectId, const std::wstring &name);

private:
    bool comStarted_ = false;
};

// A control's answer to WM_GETOBJECT when it has a name of its own in the application's
// registry; 0 to leave the answer to the system.
LRESULT namedObjectOf(HWND control, WPARAM flags, LPARAM objectId);

} // namespace forms::win32
