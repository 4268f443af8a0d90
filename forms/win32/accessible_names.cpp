#include "accessible_names.h"

#include "accessibility_library.h"
#include "named_accessible.h"

namespace forms::win32 {
namespace {

AccessibleNames *currentNames = nullptr;

} // namespace

void setAccessibleNames(AccessibleNames *names)
{
    currentNames = names;
}

AccessibleNames *accessibleNames()
{
    return currentNames;
}

AccessibleNames::~AccessibleNames()
{
    if (comStarted_)
        accessibilityLibrary()->coUninitialize();
}

void AccessibleNames::set(HWND control, const std::wstring &name)
{
    if (!name.empty())
        names_[control] = name;
}

LRESULT AccessibleNames::namedObject(HWND control, WPARAM flags, LPARAM objectId)
{
    if (static_cast<LONG>(objectId) != static_cast<LONG>(OBJID_CLIENT))
        return 0;
    const auto found = names_.find(control);
    if (found == names_.end())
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
    return namedAccessibleObject(control, flags, found->second);
}

void AccessibleNames::clear(HWND control)
{
    names_.erase(control);
}

} // namespace forms::win32
