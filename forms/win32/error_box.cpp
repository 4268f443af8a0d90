#include "error_box.h"

#include <vector>

namespace forms::win32 {
namespace {

BOOL CALLBACK collectEnabledWindow(HWND window, LPARAM list)
{
    if (IsWindowVisible(window) && IsWindowEnabled(window))
        reinterpret_cast<std::vector<HWND> *>(list)->push_back(window);
    return TRUE;
}

} // namespace

void showErrorBox(HWND owner, const std::wstring &caption, const std::wstring &text)
{
    const HWND active = GetActiveWindow();
    // The box disables only its owner, the hidden application window: the main window, which
    // that window owns but which is not its child, is disabled here.
    std::vector<HWND> disabled;
    EnumThreadWindows(GetCurrentThreadId(), collectEnabledWindow,
                      reinterpret_cast<LPARAM>(&disabled));
    for (HWND window : disabled)
        if (window != owner)
            EnableWindow(window, FALSE);
    MessageBoxW(owner, text.c_str(), caption.c_str(), MB_OK | MB_ICONERROR);
    for (HWND window : disabled)
        if (window != owner && IsWindow(window))
            EnableWindow(window, TRUE);
    if (active && IsWindow(active) && IsWindowVisible(active)) {
        SetActiveWindow(active);
        SetForegroundWindow(active);
    }
}

} // namespace forms::win32
