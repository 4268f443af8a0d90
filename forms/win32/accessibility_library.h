#pragma once

#include <windows.h>

#include <oleacc.h>
#include <uiautomationcore.h>

namespace forms::win32 {

// The functions of the system's accessibility libraries that the layer uses: the controls'
// named objects (oleacc), BSTRs (oleaut32), COM (ole32), the display's announcements
// (uiautomationcore) and the window events (user32). Loaded from the system folder at the first
// request of a screen reader rather than with the program: most starts never see one, and
// loading them costs every start time and memory. A function the system lacks is null:
// UiaRaiseNotificationEvent came with Windows 10 1709. Its kind and processing are ints, as
// MinGW-w64's headers do not name those enumerations yet.
struct AccessibilityLibrary {
    HRESULT(WINAPI *createStdAccessibleObject)(HWND, LONG, REFIID, void **) = nullptr;
    LRESULT(WINAPI *lresultFromObject)(REFIID, WPARAM, LPUNKNOWN) = nullptr;
    BOOL(WINAPI *uiaClientsAreListening)() = nullptr;
    HRESULT(WINAPI *uiaHostProviderFromHwnd)(HWND, IRawElementProviderSimple **) = nullptr;
    HRESULT(WINAPI *uiaRaiseNotificationEvent)
    (IRawElementProviderSimple *, int kind, int processing, BSTR displayString,
     BSTR activityId) = nullptr;
    BSTR(WINAPI *sysAllocString)(const OLECHAR *) = nullptr;
    void(WINAPI *sysFreeString)(BSTR) = nullptr;
    HRESULT(WINAPI *coInitializeEx)(LPVOID, DWORD) = nullptr;
    void(WINAPI *coUninitialize)() = nullptr;
    HRESULT(WINAPI *coCreateInstance)(REFCLSID, LPUNKNOWN, DWORD, REFIID, LPVOID *) = nullptr;
    void(WINAPI *notifyWinEvent)(DWORD, HWND, LONG, LONG) = nullptr;

    // Whether the controls' named objects can be made.
    bool namesObjects() const
    {
        return createStdAccessibleObject && lresultFromObject && sysAllocString;
    }
};

// Looks the functions up; the libraries stay loaded until the process ends, as the objects
// handed out need.
AccessibilityLibrary loadAccessibilityLibrary();

} // namespace forms::win32
