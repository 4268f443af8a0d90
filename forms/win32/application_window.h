#pragma once

#include "native_window.h"

#include <windows.h>

#include <functional>
#include <string>

namespace forms::win32 {

// The application's own top-level window: titled with the application title, never seen (it
// has no size), it carries the program's taskbar entry and icon and owns the main window and
// every error box. Minimising the program minimises it and hides the main window; restoring it
// shows the main window again as it was.
class ApplicationWindow final : public NativeWindow {
public:
    struct Events {
        std::function<void()> settingsChanged; // the regional settings ("intl") changed
        std::function<void()> close;           // the taskbar entry was closed
    };

    ApplicationWindow(const std::wstring &title, HICON icon, HICON smallIcon, Events events);

    void setMainWindow(HWND mainWindow) { mainWindow_ = mainWindow; }

    // The taskbar entry appears, without taking the activation.
    void show();
    // To the taskbar: the main window is hidden. `activate` false: the program starts so.
    void minimize(bool activate);
    // From the taskbar: the main window comes back, as it was, and is activated.
    void restore();
    // The main window became visible by other means: the taskbar entry follows it.
    void mainWindowShown();

private:
    LRESULT respond(UINT message, WPARAM wParam, LPARAM lParam) override;

    HWND mainWindow_ = nullptr;
    Events events_;
    bool restoring_ = false;
};

} // namespace forms::win32
