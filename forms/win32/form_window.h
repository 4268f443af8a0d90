#pragma once

#include "control_window.h"
#include "toolkit/control_peer.h"

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

class TForm;

namespace forms::win32 {

// The form's peer: a top-level window with a sizeable frame, caption, system menu, minimise and
// maximise boxes, holding the form's controls (standard EDIT and BUTTON controls) in a tab
// order, and deciding their dialog keys. Resizing it moves no control.
class FormWindow final : public ControlWindow<FormPeer> {
public:
    struct Events {
        std::function<void()> close;    // the user asks the window to close
        std::function<void()> minimize; // its minimise box or system menu
        std::function<void()> shown;    // it became visible
    };

    // A new window, hidden, owned by `owner`, of the window class "TForm" (registered on first
    // use, with the program's icon), for `form`.
    FormWindow(TForm &form, HWND owner, Events events);
    ~FormWindow() override;

    void show() override;
    void hide() override;
    int screenPixelsPerInch() const override;
    int textHeightOf(const FontLayout &font) const override;
    // The work area of the monitor at the place (the nearest monitor where none is there).
    WindowRoom roomAt(int left, int top, int designPixelsPerInch) const override;
    // The window's class is the one the layout names, which tools that look for the window go
    // by: a window of another class is made anew, before it holds any control.
    void applyWindowLayout(const FormLayout &layout) override;
    // Also the controls' order among their siblings, which is the order the system's
    // accessibility tools walk.
    void applyTabOrder(const std::vector<TControl *> &controls) override;

    // A control made on this window takes the next identifier, and then the window's font and
    // a place at the end of the tab order.
    int nextControlId() const { return firstControlId + made_; }
    void adopt(HWND control);

    // The dialog keys of the forms, for a key message taken from the queue: true when the
    // message was a dialog key and is done with; false when it goes on to its control.
    static bool takeDialogKey(const MSG &message);

private:
    static constexpr int firstControlId = 100;

    void makeWindow(const std::wstring &className);
    LRESULT respond(UINT message, WPARAM wParam, LPARAM lParam) override;
    void childGoing(HWND child) override;
    bool isControl(HWND window) const;
    bool dialogKey(const MSG &message, FocusedControl focused);
    int tabIndexOf(HWND control) const;
    void focusStep(bool forward);
    void activated(bool active);

    HWND owner_;
    std::wstring className_;
    HBRUSH background_;
    HFONT font_ = nullptr;
    Events events_;
    int made_ = 0;
    std::vector<HWND> tabOrder_;
    HWND lastFocus_ = nullptr;
};

// The peer of a form of the layer.
FormWindow &formWindowOf(const TForm &form);

} // namespace forms::win32
