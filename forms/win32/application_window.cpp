#include "application_window.h"

#include <cwchar>

namespace forms::win32 {
namespace {

constexpr wchar_t className[] = L"TApplication";
// Posted to itself when it is activated: the activation goes on to the main window once the
// system has finished activating this one.
constexpr UINT activateMainWindow = WM_APP + 1;
// Posted to itself when it was restored by a way other than its own restore command: the main
// window comes back once the system has finished restoring this one.
constexpr UINT restoreMainWindow = WM_APP + 2;

} // namespace

ApplicationWindow::ApplicationWindow(const std::wstring &title, HICON icon, HICON smallIcon,
                                     Events events)
    : events_(std::move(events))
{
    registerClass(className, icon, smallIcon, nullptr);
    // A caption, a system menu and a minimise box, for the taskbar entry's menu; no size, so
    // nothing of it is ever seen.
    const POINT centre{GetSystemMetrics(SM_CXSCREEN) / 2, GetSystemMetrics(SM_CYSCREEN) / 2};
    create(0, className, title.c_str(),
           WS_POPUP | WS_CAPTION | WS_CLIPSIBLINGS | WS_SYSMENU | WS_MINIMIZEBOX, centre,
           SIZE{0, 0}, nullptr);
}

void ApplicationWindow::show()
{
    ShowWindow(handle(), SW_SHOWNOACTIVATE);
}

void ApplicationWindow::minimize(bool activate)
{
    if (mainWindow_)
        ShowWindow(mainWindow_, SW_HIDE);
    ShowWindow(handle(), activate ? SW_MINIMIZE : SW_SHOWMINNOACTIVE);
}

void ApplicationWindow::restore()
{
    restoring_ = true;
    if (IsIconic(handle()))
        ShowWindow(handle(), SW_RESTORE);
    if (mainWindow_) {
        // SW_SHOW keeps the state it was hidden in, maximised or not.
        ShowWindow(mainWindow_, IsIconic(mainWindow_) ? SW_RESTORE : SW_SHOW);
        SetForegroundWindow(mainWindow_);
    }
    restoring_ = false;
}

void ApplicationWindow::mainWindowShown()
{
    if (!restoring_ && IsIconic(handle())) {
        restoring_ = true;
        ShowWindow(handle(), SW_SHOWNOACTIVATE);
        restoring_ = false;
    }
}

LRESULT ApplicationWindow::respond(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_SETTINGCHANGE:
        if (lParam && std::wcscmp(reinterpret_cast<const wchar_t *>(lParam), L"intl") == 0 &&
            events_.settingsChanged)
            events_.settingsChanged();
        return 0;
    case WM_SYSCOMMAND:
        switch (wParam & 0xFFF0) {
        case SC_RESTORE:
            restore();
            return 0;
        case SC_MINIMIZE:
            minimize(true);
            return 0;
        case SC_CLOSE:
            if (events_.close)
                events_.close();
            return 0;
        default:
            break;
        }
        break;
    case WM_SIZE:
        // Restored by a window switcher, by another program (ShowWindow, SetWindowPlacement,
        // UI Automation's window pattern) or by undoing "minimise all": none of them sends the
        // restore command, and without this only this window, which has no size, would be back.
        if (wParam != SIZE_MINIMIZED && !restoring_ && mainWindow_ && !IsWindowVisible(mainWindow_))
            PostMessageW(handle(), restoreMainWindow, 0, 0);
        break;
    case restoreMainWindow:
        if (!IsIconic(handle()) && mainWindow_ && !IsWindowVisible(mainWindow_)) {
            restore();
            // Such a restore may activate this window only after it: the activation, too, goes on
            // to the main window.
            PostMessageW(handle(), activateMainWindow, 0, 0);
        }
        return 0;
    case WM_CLOSE:
        if (events_.close)
            events_.close();
        return 0;
    case WM_ACTIVATE:
        if (LOWORD(wParam) != WA_INACTIVE)
            PostMessageW(handle(), activateMainWindow, 0, 0);
        return 0;
    case activateMainWindow:
        if (mainWindow_ && GetActiveWindow() == handle() && IsWindowVisible(mainWindow_) &&
            IsWindowEnabled(mainWindow_))
            SetActiveWindow(mainWindow_);
        return 0;
    default:
        break;
    }
    return answerAsClass(message, wParam, lParam);
}

} // namespace forms::win32
