#pragma once

#include <windows.h>

#include <oleacc.h>

#include <map>
#include <string>

namespace forms::win32 {

// Names for screen readers, given to the system's accessibility interface as a property of
// each control's window (IAccPropServices): the name a reader says instead of the caption.
// Where the interface does not take the name (as on Wine), the name is kept here and the
// control answers the system's request for its accessible object itself (namedObject).
class AccessibleNames {
public:
    AccessibleNames();
    ~AccessibleNames();
    AccessibleNames(const AccessibleNames &) = delete;
    AccessibleNames &operator=(const AccessibleNames &) = delete;

    void set(HWND control, const std::wstring &name);
    // Called before the control's window is destroyed.
    void clear(HWND control);

    // The control's answer to WM_GETOBJECT with `objectId`, when it gives its name itself;
    // 0 to leave the answer to the system.
    LRESULT namedObject(HWND control, WPARAM flags, LPARAM objectId) const;

private:
    std::map<HWND, std::wstring> ownNames_;
    bool comStarted_ = false;
    IAccPropServices *services_ = nullptr;
};

// The application's names, for the controls to use; null when there is no application.
void setAccessibleNames(AccessibleNames *names);
AccessibleNames *accessibleNames();

} // namespace forms::win32
