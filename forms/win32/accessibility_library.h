#pragma once

#include <windows.h>

#include <oleacc.h>

namespace forms::win32 {

// The few functions of the system's accessibility libraries (oleacc, oleaut32, ole32) that the
// controls' named objects use, loaded from the system folder at the first request of a screen
// reader rather than with the program: most starts never see one, and loading them costs every
// start time and memory.
struct AccessibilityLibrary {
    HRESULT(WINAPI *createStdAccessibleObject)(HWND, LONG, REFIID, void **);
    LRESULT(WINAPI *lresultFromObject)(REFIID, WPARAM, LPUNKNOWN);
    BSTR(WINAPI *sysAllocString)(const OLECHAR *);
    HRESULT(WINAPI *coInitializeEx)(LPVOID, DWORD);
    void(WINAPI *coUninitialize)();
};

// The library, loaded at the first call; null when the system lacks any of it.
const AccessibilityLibrary *accessibilityLibrary();

} // namespace forms::win32
