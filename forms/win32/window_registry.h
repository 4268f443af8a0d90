#pragma once

#include <windows.h>

#include <string>
#include <unordered_map>

class TControl;

namespace forms::win32 {

class NativeWindow;

// The one map from a system window to the layer's object that answers it (and through it, to
// the control it stands for and its accessible name). Owned by the application's toolkit part;
// only NativeWindow writes it: a window is in it from its creation (or its subclassing) until it
// is destroyed.
class WindowRegistry {
public:
    NativeWindow *find(HWND window) const;
    // The layer's control behind `window`, and its name for screen readers; null for none.
    TControl *control(HWND window) const;
    const std::wstring *accessibleName(HWND window) const;

private:
    friend class NativeWindow;
    void add(HWND window, NativeWindow *native) { entries_[window] = native; }
    void remove(HWND window) { entries_.erase(window); }

    std::unordered_map<HWND, NativeWindow *> entries_;
};

// The application's registry; null when there is no application object.
WindowRegistry *windowRegistry();

// The system window behind a control of the layer.
inline HWND hwndOf(const TControl &control);

// The layer's object behind a system window, or null for any other window.
TControl *controlOf(HWND window);

} // namespace forms::win32

#include "forms/TControl.h"

inline HWND forms::win32::hwndOf(const TControl &control)
{
    return static_cast<HWND>(control.Handle());
}
