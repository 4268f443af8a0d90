#include "accessibility_library.h"

#include <optional>

namespace forms::win32 {
namespace {

HMODULE systemLibrary(const wchar_t *name)
{
    // From the system folder only, never from the program's folder or the current one.
    return LoadLibraryExW(name, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
}

template <typename Function> bool resolve(HMODULE library, const char *name, Function &function)
{
    const FARPROC found = library ? GetProcAddress(library, name) : nullptr;
    // Through the generic function type, which is how the system hands out every entry point.
    function = reinterpret_cast<Function>(reinterpret_cast<void (*)()>(found));
    return found != nullptr;
}

std::optional<AccessibilityLibrary> load()
{
    const HMODULE oleacc = systemLibrary(L"oleacc.dll");
    const HMODULE oleaut32 = systemLibrary(L"oleaut32.dll");
    const HMODULE ole32 = systemLibrary(L"ole32.dll");
    AccessibilityLibrary library{};
    if (resolve(oleacc, "CreateStdAccessibleObject", library.createStdAccessibleObject) &&
        resolve(oleacc, "LresultFromObject", library.lresultFromObject) &&
        resolve(oleaut32, "SysAllocString", library.sysAllocString) &&
        resolve(ole32, "CoInitializeEx", library.coInitializeEx) &&
        resolve(ole32, "CoUninitialize", library.coUninitialize))
        return library; // kept loaded until the process ends, as the objects handed out need
    return std::nullopt;
}

} // namespace

const AccessibilityLibrary *accessibilityLibrary()
{
    // Loaded once; the window layer runs on one thread.
    static const std::optional<AccessibilityLibrary> library = load();
    return library ? &*library : nullptr;
}

} // namespace forms::win32
