#pragma once

#include "forms/dialog_keys.h"

#include <windows.h>

#include <optional>
#include <string>

class TControl;

namespace forms::win32 {

// A system window answered by this object: a window of one of the layer's own classes, or a
// standard EDIT or BUTTON control subclassed into the layer. Every such window has the one
// window procedure here: it finds the object through the application's window registry (which
// only this class writes), runs its work guarded, so that an error goes to the error path and
// the window goes on, hands a control's notification to the control itself, answers the request
// for the accessible object of a window with an accessible name, and forgets the window at
// WM_NCDESTROY. The object destroys its window, if it is still there, as it goes.
class NativeWindow {
public:
    // `control`: the layer's control the window stands for; null for none.
    explicit NativeWindow(TControl *control = nullptr)
        : control_(control)
    {
    }
    NativeWindow(const NativeWindow &) = delete;
    NativeWindow &operator=(const NativeWindow &) = delete;
    virtual ~NativeWindow();

    HWND handle() const { return window_; }
    TControl *control() const { return control_; }

    // What a form's dialog keys take the window for; none for a window that is no control.
    virtual std::optional<FocusedControl> focusedKind() const { return std::nullopt; }
    // The name screen readers say for it; null for none.
    virtual const std::wstring *accessibleName() const { return nullptr; }

    // Registers a window class of the layer, once: its windows are answered by their objects.
    // Raises std::runtime_error when the system refuses it.
    static void registerClass(const wchar_t *name, HICON icon, HICON smallIcon, HCURSOR cursor);

protected:
    // Creates the window of a class registerClass() registered, answered by this object; raises
    // std::runtime_error when the system makes none.
    HWND create(DWORD extendedStyle, const wchar_t *windowClass, const wchar_t *title, DWORD style,
                POINT place, SIZE size, HWND owner);
    // Creates a window of the system's class `systemClass` (a child of `parent` with the
    // identifier `id`, or with no parent a window of its own) and subclasses it: from now on its
    // messages reach this object, and what it leaves goes to the class's own procedure.
    HWND createControl(DWORD extendedStyle, const wchar_t *systemClass, DWORD style, HWND parent,
                       int id);
    // Destroys the window now; the object stays, for a new one.
    void destroyWindow();

    virtual LRESULT respond(UINT message, WPARAM wParam, LPARAM lParam) = 0;
    // What the window's class does with a message: DefWindowProcW for the layer's own classes.
    LRESULT answerAsClass(UINT message, WPARAM wParam, LPARAM lParam);
    // The notification `code` (BN_CLICKED, EN_CHANGE) the control sent its parent.
    virtual void notified(WORD code) { (void)code; }
    // The child control `child` is being destroyed.
    virtual void childGoing(HWND child) { (void)child; }

private:
    static LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    void attach(HWND window);
    void detach();

    HWND window_ = nullptr;
    WNDPROC classProcedure_ = nullptr; // a subclassed control's own; null for the layer's classes
    TControl *control_;
};

} // namespace forms::win32
