#include "accessible_names.h"

#include "named_accessible.h"
#include "native_window.h"
#include "win32_application.h"

namespace forms::win32 {

LRESULT namedObjectOf(const NativeWindow &control, WPARAM flags, LPARAM objectId)
{
    Win32Application *application = win32Application();
    const std::wstring *name = control.accessibleName();
    if (!application || !name || static_cast<LONG>(objectId) != static_cast<LONG>(OBJID_CLIENT))
        return 0;
    const AccessibilityLibrary &library = application->accessibilityLibrary();
    // The object is handed over by COM.
    if (!library.namesObjects() ||
        !application->com().enter(library.coInitializeEx, library.coUninitialize))
        return 0;
    return namedAccessibleObject(control.handle(), flags, *name, library);
}

} // namespace forms::win32
