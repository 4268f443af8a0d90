#include "accessibility_library.h"

#include "system_function.h"

namespace forms::win32 {
namespace {

HMODULE systemLibrary(const wchar_t *name)
{
    // From the system folder only, never from the program's folder or the current one.
    return LoadLibraryExW(name, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
}

} // namespace

AccessibilityLibrary loadAccessibilityLibrary()
{
    const HMODULE oleacc = systemLibrary(L"oleacc.dll");
    const HMODULE automation = systemLibrary(L"uiautomationcore.dll");
    const HMODULE oleaut32 = systemLibrary(L"oleaut32.dll");
    const HMODULE ole32 = systemLibrary(L"ole32.dll");
    AccessibilityLibrary library;
    // Each may be missing: each use takes the way the ones found allow.
    resolve(oleacc, "CreateStdAccessibleObject", library.createStdAccessibleObject);
    resolve(oleacc, "LresultFromObject", library.lresultFromObject);
    resolve(automation, "UiaClientsAreListening", library.uiaClientsAreListening);
    resolve(automation, "UiaHostProviderFromHwnd", library.uiaHostProviderFromHwnd);
    resolve(automation, "UiaRaiseNotificationEvent", library.uiaRaiseNotificationEvent);
    resolve(oleaut32, "SysAllocString", library.sysAllocString);
    resolve(oleaut32, "SysFreeString", library.sysFreeString);
    resolve(ole32, "CoInitializeEx", library.coInitializeEx);
    resolve(ole32, "CoUninitialize", library.coUninitialize);
    resolve(ole32, "CoCreateInstance", library.coCreateInstance);
    library.notifyWinEvent = NotifyWinEvent; // user32, which the program imports anyway
    return library;
}

} // namespace forms::win32
