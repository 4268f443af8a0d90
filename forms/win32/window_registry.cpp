#include "window_registry.h"

#include "win32_application.h"

namespace forms::win32 {

void WindowRegistry::addWindow(HWND window, NativeWindow *native)
{
    entries_[window].native = native;
}

void WindowRegistry::addControl(HWND window, TControl *control)
{
    entries_[window].control = control;
}

void WindowRegistry::setAccessibleName(HWND window, std::wstring name)
{
    entries_[window].accessibleName = std::move(name);
}

void WindowRegistry::remove(HWND window)
{
    entries_.erase(window);
}

const WindowRegistry::Entry *WindowRegistry::find(HWND window) const
{
    const auto found = entries_.find(window);
    return found == entries_.end() ? nullptr : &found->second;
}

NativeWindow *WindowRegistry::nativeWindow(HWND window) const
{
    const Entry *entry = find(window);
    return entry ? entry->native : nullptr;
}

TControl *WindowRegistry::control(HWND window) const
{
    const Entry *entry = find(window);
    return entry ? entry->control : nullptr;
}

const std::wstring *WindowRegistry::accessibleName(HWND window) const
{
    const Entry *entry = find(window);
    return entry && !entry->accessibleName.empty() ? &entry->accessibleName : nullptr;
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
