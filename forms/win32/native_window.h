#pragma once

#include <windows.h>

namespace forms::win32 {

// A system window of one of the layer's own window classes, answered by this object. Every such
// class has the one window procedure here: it finds the object through the application's
// window registry (from WM_NCCREATE on), runs its work guarded, so that an error goes to the
// error path and the window goes on, and forgets the window at WM_NCDESTROY.
class NativeWindow {
public:
    NativeWindow() = default;
    NativeWindow(const NativeWindow &) = delete;
    NativeWindow &operator=(const NativeWindow &) = delete;
    virtual ~NativeWindow() = default;

    HWND handle() const { return window_; }
    // Whether the system ever began the window: from then on its end is the object's.
    bool everCreated() const { return everCreated_; }

    // Registers a window class of the layer, once: its windows are answered by their objects.
    // Raises std::runtime_error when the system refuses it.
    static void registerClass(const wchar_t *name, HICON icon, HICON smallIcon, HCURSOR cursor);

protected:
    // Creates the window of a class registerClass() registered, answered by this object; raises
    // std::runtime_error when the system makes none.
    HWND create(DWORD extendedStyle, const wchar_t *windowClass, const wchar_t *title, DWORD style,
                POINT place, SIZE size, HWND owner);

    virtual LRESULT respond(UINT message, WPARAM wParam, LPARAM lParam) = 0;
    // The window is gone; nothing of the system's reaches this object any more.
    virtual void destroyed() {}

private:
    static LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    HWND window_ = nullptr;
    bool everCreated_ = false;
};

} // namespace forms::win32
