#pragma once

#include "native_window.h"

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

class TForm;

namespace forms::win32 {

enum class ControlKind {
    Edit,
    Button,
};

// A top-level window with a sizeable frame, caption, system menu, minimise and maximise boxes,
// holding standard EDIT and BUTTON controls in a tab order. Resizing it moves no control. The
// object lives as long as its window: destroying the window deletes it.
class FormWindow final : public NativeWindow {
public:
    struct Events {
        std::function<void(HWND button)> click; // by mouse or keyboard
        std::function<void()> close;            // the user asks the window to close
        std::function<void()> minimize;         // its minimise box or system menu
        std::function<void()> shown;            // it became visible
    };

    // A new window, hidden, owned by `owner`, of the window class `className` (registered on
    // first use, with the program's icon), for `form`; the window's object is deleted with it.
    static HWND create(TForm &form, HWND owner, const std::wstring &className, Events events);

    const std::wstring &className() const { return className_; }

    // One of the COLOR_* system colours.
    void setBackground(int systemColour);
    // The font of the window and of every control on it; the window owns it from now on.
    void setFont(HFONT font);
    // A new control, visible, at no place yet, in the window's font.
    HWND addControl(ControlKind kind);
    // Forgets a control whose window is going.
    void removeControl(HWND control);
    // Every control, first focus first; also their order among their siblings, which is the
    // order the system's accessibility tools walk.
    void setTabOrder(const std::vector<HWND> &controls);

    // The dialog keys of the forms, for a key message taken from the queue: true when the
    // message was a dialog key and is done with; false when it goes on to its control.
    static bool takeDialogKey(const MSG &message);

private:
    struct Control {
        HWND window;
        ControlKind kind;
    };

    FormWindow(const std::wstring &className, Events events);
    ~FormWindow() override;
    LRESULT respond(UINT message, WPARAM wParam, LPARAM lParam) override;
    void destroyed() override { delete this; }
    const Control *find(HWND window) const;
    bool dialogKey(const MSG &message);
    int tabIndexOf(HWND control) const;
    void focusStep(bool forward);
    void activated(bool active);

    std::wstring className_;
    HBRUSH background_;
    HFONT font_ = nullptr;
    Events events_;
    std::vector<Control> controls_;
    std::vector<HWND> tabOrder_;
    HWND lastFocus_ = nullptr;
};

// The window object of a form of the layer.
FormWindow &formWindowOf(const TForm &form);

} // namespace forms::win32
