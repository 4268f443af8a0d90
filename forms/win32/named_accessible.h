#pragma once

#include "accessibility_library.h"

#include <windows.h>

#include <string>

namespace forms::win32 {

// The answer to WM_GETOBJECT for a control's client object: the system's own accessible object
// for the control, with `name` as the control's name and everything else as the system gives
// it, through the functions of `library`. The thread must have started COM. Returns 0, for the
// system's default answer, when that object cannot be made.
LRESULT namedAccessibleObject(HWND control, WPARAM flags, const std::wstring &name,
                              const AccessibilityLibrary &library);

} // namespace forms::win32
