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
// The interface, and COM under it, start only when first needed (start): loading them would
// otherwise delay the window's first appearance; the names given before are handed over then.
class AccessibleNames {
public:
    AccessibleNames() = default;
    ~AccessibleNames();
    AccessibleNames(const AccessibleNames &) = delete;
    AccessibleNames &operator=(const AccessibleNames &) = delete;

    void set(HWND control, const std::wstring &name);
    // Called before the control's window is destroyed.
    void clear(HWND control);

    // Starts the system's interface, if not yet started: at the first request for a control's
    // accessible object, which is where every reader of the names begins. Not at the first
    // idle moment: under Wine the window's drawing reaches the screen only after that, and
    // starting COM there (its RPC service is a process of its own) delays it.
    void start();

    // The control's answer to WM_GETOBJECT with `objectId`, when it gives its name itself;
    // 0 to leave the answer to the system. Starts the interface first.
    LRESULT namedObject(HWND control, WPARAM flags, LPARAM objectId);

private:
    void give(HWND control, const std::wstring &name);

    bool started_ = false;
    // The names given before the start.
    std::map<HWND, std::wstring> waitingNames_;
    std::map<HWND, std::wstring> ownNames_;
    bool comStarted_ = false;
    IAccPropServices *services_ = nullptr;
};

// The application's names, for the controls to use; null when there is no application.
void setAccessibleNames(AccessibleNames *names);
AccessibleNames *accessibleNames();

} // namespace forms::win32
