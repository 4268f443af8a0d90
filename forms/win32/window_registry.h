#pragma once

#include <windows.h>

#include <string>
#include <unordered_map>

class TControl;

namespace forms::win32 {

class NativeWindow;

// The one way from a system window to the layer's objects behind it: the control it stands for
// and, for the layer's own window classes, the object that answers its messages. Owned by the
// application's toolkit part; a window is in it from its creation until it is destroyed.
class WindowRegistry {
public:
    void addWindow(HWND window, NativeWindow *native);
    void addControl(HWND window, TControl *control);
    // A control's name for screen readers; empty for none.
    void setAccessibleName(HWND window, std::wstring name);
    void remove(HWND window);

    NativeWindow *nativeWindow(HWND window) const;
    TControl *control(HWND window) const;
    const std::wstring *accessibleName(HWND window) const;

private:
    struct Entry {
        TControl *control = nullptr;
        NativeWindow *native = nullptr;
        std::wstring accessibleName;
    };
    const Entry *find(HWND window) const;

    std::unordered_map<HWND, Entry> entries_;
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
