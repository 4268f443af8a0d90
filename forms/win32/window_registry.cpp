#include "window_registry.h"

#include "native_window.h"
#include "win32_application.h"

namespace forms::win32 {

NativeWindow *WindowRegistry::find(HWND window) const
{
    const auto found = entries_.find(window);
    return found == entries_.end() ? nullptr : found->second;
}

TControl *WindowRegistry::control(HWND window) const
{
    const NativeWindow *native = find(window);
    return native ? native->control() : nullptr;
}

const std::wstring *WindowRegistry::accessibleName(HWND window) const
{
    const NativeWindow *native = find(window);
    return native ? native->accessibleName() : nullptr;
}

WindowRegistry *windowRegistry()
{
    Win32Application *application = win32Application();
    return application ? &application->registry() : nullptr;
}

TControl *controlOf(HWND window)
{
    const WindowRegistry *registry = windowRegistry();
    return registry ? registry->control(window) : nullptr;
}

} // namespace forms::win32
