#pragma once

#include <windows.h>

namespace forms::win32 {

class NativeWindow;

// Names for screen readers: the name a reader says instead of the caption. Each control keeps
// its own, and answers the system's request for its accessible object (WM_GETOBJECT) with the
// system's own object under its name. The accessibility libraries and COM start at the first
// such request, not with the program (Win32Application's library table and apartment).

// A control's answer to WM_GETOBJECT with `objectId`; 0 to leave the answer to the system, as
// for a control without a name of its own.
LRESULT namedObjectOf(const NativeWindow &control, WPARAM flags, LPARAM objectId);

} // namespace forms::win32
