#include "native_window.h"

#include "accessible_names.h"
#include "error_path.h"
#include "window_registry.h"

#include <stdexcept>

namespace forms::win32 {

NativeWindow::~NativeWindow()
{
    destroyWindow();
}

void NativeWindow::registerClass(const wchar_t *name, HICON icon, HICON smallIcon, HCURSOR cursor)
{
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    WNDCLASSEXW windowClass{};
    if (GetClassInfoExW(instance, name, &windowClass))
        return;
    windowClass.cbSize = sizeof windowClass;
    // No CS_HREDRAW or CS_VREDRAW: a resize repaints only what it uncovers.
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = instance;
    windowClass.hIcon = icon;
    windowClass.hIconSm = smallIcon;
    windowClass.hCursor = cursor;
    windowClass.lpszClassName = name;
    if (!RegisterClassExW(&windowClass))
        throw std::runtime_error("RegisterClassExW failed for a window class of the layer");
}

HWND NativeWindow::create(DWORD extendedStyle, const wchar_t *windowClass, const wchar_t *title,
                          DWORD style, POINT place, SIZE size, HWND owner)
{
    // The window is attached at WM_NCCREATE, the first message it gets.
    const HWND window =
        CreateWindowExW(extendedStyle, windowClass, title, style, place.x, place.y, size.cx,
                        size.cy, owner, nullptr, GetModuleHandleW(nullptr), this);
    if (!window)
        throw std::runtime_error("CreateWindowExW failed for a window of the layer");
    return window;
}

HWND NativeWindow::createControl(DWORD extendedStyle, const wchar_t *systemClass, DWORD style,
                                 HWND parent, int id)
{
    const HWND window =
        CreateWindowExW(extendedStyle, systemClass, L"", style, 0, 0, 0, 0, parent,
                        parent ? reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)) : nullptr,
                        GetModuleHandleW(nullptr), nullptr);
    if (!window)
        throw std::runtime_error("CreateWindowExW failed for a control");
    attach(window);
    classProcedure_ = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(procedure)));
    return window;
}

void NativeWindow::attach(HWND window)
{
    windowRegistry()->add(window, this);
    window_ = window;
}

void NativeWindow::detach()
{
    if (WindowRegistry *registry = windowRegistry()) {
        // A form's control tells the form first, which still knows it.
        if (NativeWindow *parent = registry->find(GetParent(window_)))
            parent->childGoing(window_);
        registry->remove(window_);
    }
    if (classProcedure_)
        // What is left of its end is its own class's.
        SetWindowLongPtrW(window_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(classProcedure_));
    window_ = nullptr;
}

void NativeWindow::destroyWindow()
{
    if (!window_)
        return;
    const HWND window = window_;
    // Forgotten first: what the window is sent as it goes reaches no object that is going.
    detach();
    DestroyWindow(window);
}

LRESULT NativeWindow::answerAsClass(UINT message, WPARAM wParam, LPARAM lParam)
{
    return classProcedure_ ? CallWindowProcW(classProcedure_, window_, message, wParam, lParam)
                           : DefWindowProcW(window_, message, wParam, lParam);
}

LRESULT CALLBACK NativeWindow::procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    WindowRegistry *registry = windowRegistry();
    if (!registry)
        return DefWindowProcW(window, message, wParam, lParam);
    // The registration too: an error there fails the creation (0 to WM_NCCREATE).
    return guarded([&] {
        if (message == WM_NCCREATE)
            static_cast<NativeWindow *>(
                reinterpret_cast<const CREATESTRUCTW *>(lParam)->lpCreateParams)
                ->attach(window);
        NativeWindow *native = registry->find(window);
        if (!native)
            return DefWindowProcW(window, message, wParam, lParam);
        switch (message) {
        case WM_COMMAND:
            // A control's notification is the control's own to answer.
            if (NativeWindow *sender = registry->find(reinterpret_cast<HWND>(lParam));
                sender && lParam && GetParent(sender->handle()) == window) {
                sender->notified(HIWORD(wParam));
                return LRESULT(0);
            }
            break;
        case WM_GETOBJECT:
            // A window with a name of its own for screen readers gives its object that name.
            if (const LRESULT named = namedObjectOf(*native, wParam, lParam))
                return named;
            break;
        case WM_NCDESTROY: {
            const WNDPROC classProcedure = native->classProcedure_;
            native->detach();
            return classProcedure ? CallWindowProcW(classProcedure, window, message, wParam, lParam)
                                  : DefWindowProcW(window, message, wParam, lParam);
        }
        default:
            break;
        }
        return native->respond(message, wParam, lParam);
    });
}

} // namespace forms::win32
