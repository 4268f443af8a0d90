#include "accessible_names.h"

#include "accessibility_library.h"
#include "named_accessible.h"
#include "win32_application.h"

namespace forms::win32 {

AccessibleNames::~AccessibleNames()
{
    if (comStarted_)
        accessibilityLibrary()->coUninitialize();
}

LRESULT AccessibleNames::namedObject(HWND control, WPARAM flags, LPARAM objectId,
                                     const std::wstring &name)
{
    if (static_cast<LONG>(objectId) != static_cast<LONG>(OBJID_CLIENT))
        return 0;
    const AccessibilityLibrary *library = accessibilityLibrary();
    if (!library)
        return 0;
    // The object is handed over by COM, which this thread starts once, at the first request.
    if (!comStarted_) {
        const HRESULT started = library->coInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
        if (FAILED(started) && started != RPC_E_CHANGED_MODE)
            return 0;
        comStarted_ = SUCCEEDED(started);
    }
    return namedAccessibleObject(control, flags, name);
}

LRESULT namedObjectOf(HWND control, WPARAM flags, LPARAM objectId)
{
    Win32Application *application = win32Application();
    const std::wstring *name =
        application ? application->registry().accessibleName(control) : nullptr;
    return name ? application->accessibleNames().namedObject(control, flags, objectId, *name) : 0;
}

} // namespace forms::win32
