#include "application_window.h"

#include "error_path.h"

#include <cwchar>
#include <stdexcept>

namespace forms::win32 {
namespace {

constexpr wchar_t className[] = L"TApplication";
// Posted to itself when it is activated: the activation goes on to the main window once the
// system has finished activating this one.
constexpr UINT activateMainWindow = WM_APP + 1;

} // namespace

ApplicationWindow::ApplicationWindow(const std::wstring &title, HICON icon, HICON smallIcon,
                                     Events events)
    : events_(std::move(events))
{
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    WNDCLASSEXW windowClass{};
    if (!GetClassInfoExW(instance, className, &windowClass)) {
        windowClass.cbSize = sizeof windowClass;
        windowClass.lpfnWndProc = procedure;
        windowClass.hInstance = instance;
        windowClass.hIcon = icon;
        windowClass.hIconSm = smallIcon;
        windowClass.lpszClassName = className;
        if (!RegisterClassExW(&windowClass))
            throw std::runtime_error("RegisterClassExW failed for the application window");
    }
    // A caption, a system menu and a minimise box, for the taskbar entry's menu; no size, so
    // nothing of it is ever seen.
    const int x = GetSystemMetrics(SM_CXSCREEN) / 2;
    const int y = GetSystemMetrics(SM_CYSCREEN) / 2;
    window_ = CreateWindowExW(0, className, title.c_str(),
                              WS_POPUP | WS_CAPTION | WS_CLIPSIBLINGS | WS_SYSMENU | WS_MINIMIZEBOX,
                              x, y, 0, 0, nullptr, nullptr, instance, this);
    if (!window_)
        throw std::runtime_error("CreateWindowExW failed for the application window");
}

ApplicationWindow::~ApplicationWindow()
{
    if (window_) {
        SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
        DestroyWindow(window_);
    }
}

void ApplicationWindow::show()
{
    ShowWindow(window_, SW_SHOWNOACTIVATE);
}

void ApplicationWindow::minimize(bool activate)
{
    if (mainWindow_)
        ShowWindow(mainWindow_, SW_HIDE);
    ShowWindow(window_, activate ? SW_MINIMIZE : SW_SHOWMINNOACTIVE);
}

void ApplicationWindow::restore()
{
    restoring_ = true;
    if (IsIconic(window_))
        ShowWindow(window_, SW_RESTORE);
    if (mainWindow_) {
        // SW_SHOW keeps the state it was hidden in, maximised or not.
        ShowWindow(mainWindow_, IsIconic(mainWindow_) ? SW_RESTORE : SW_SHOW);
        SetForegroundWindow(mainWindow_);
    }
    restoring_ = false;
}

void ApplicationWindow::mainWindowShown()
{
    if (!restoring_ && IsIconic(window_)) {
        restoring_ = true;
        ShowWindow(window_, SW_SHOWNOACTIVATE);
        restoring_ = false;
    }
}

LRESULT CALLBACK ApplicationWindow::procedure(HWND window, UINT message, WPARAM wParam,
                                              LPARAM lParam)
{
    if (message == WM_NCCREATE) {
        auto *create = reinterpret_cast<CREATESTRUCTW *>(lParam);
        SetWindowLongPtrW(window, GWLP_USERDATA,
                          reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    }
    auto *application =
        reinterpret_cast<ApplicationWindow *>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (!application || application->window_ != window)
        return DefWindowProcW(window, message, wParam, lParam);
    return guarded([&] { return application->handle(message, wParam, lParam); });
}

LRESULT ApplicationWindow::handle(UINT message, WPARAM wParam, LPARAM lParam)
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
    case WM_CLOSE:
        if (events_.close)
            events_.close();
        return 0;
    case WM_ACTIVATE:
        if (LOWORD(wParam) != WA_INACTIVE)
            PostMessageW(window_, activateMainWindow, 0, 0);
        return 0;
    case activateMainWindow:
        if (mainWindow_ && GetActiveWindow() == window_ && IsWindowVisible(mainWindow_) &&
            IsWindowEnabled(mainWindow_))
            SetActiveWindow(mainWindow_);
        return 0;
    default:
        break;
    }
    return DefWindowProcW(window_, message, wParam, lParam);
}

} // namespace forms::win32
