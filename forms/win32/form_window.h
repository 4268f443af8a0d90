#pragma once

#include "accessible_names.h"

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

namespace forms::win32 {

struct Bounds {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

enum class ControlKind {
    Edit,
    Button,
};

// One control as the window creates it: places in pixels from the client area's corner, at the
// screen's resolution (already scaled).
struct ControlSpec {
    ControlKind kind = ControlKind::Edit;
    std::wstring caption;
    std::wstring accessibleName;
    Bounds bounds;
    int tabOrder = 0;
};

struct WindowSpec {
    std::wstring className; // the window class, named after the form's class
    std::wstring caption;
    Bounds bounds;          // the outer window, frame included
    int backgroundColour = COLOR_BTNFACE;
    HICON icon = nullptr;
    HICON smallIcon = nullptr;
};

// A top-level window with a sizeable frame, caption, system menu, minimise and maximise boxes,
// holding standard EDIT and BUTTON controls in a tab order. It owns its font. Resizing it moves
// no control. Every message it handles runs guarded: an error goes to the error path and the
// window goes on.
class FormWindow {
public:
    struct Events {
        std::function<void(size_t control)> click; // a button, by mouse or keyboard
        std::function<void()> close;               // the user asks the window to close
        std::function<void()> minimize;            // its minimise box or system menu
        std::function<void()> shown;               // it became visible
    };

    // Created hidden, owned by `owner`. The controls are created in the order given.
    FormWindow(HWND owner, const WindowSpec &window, HFONT font,
               const std::vector<ControlSpec> &controls, Events events);
    ~FormWindow();
    FormWindow(const FormWindow &) = delete;
    FormWindow &operator=(const FormWindow &) = delete;

    HWND handle() const { return window_; }
    // In the order of creation.
    HWND control(size_t index) const { return controls_.at(index); }

    // The dialog keys of the window, for a key message taken from the queue: true when the
    // message was a dialog key and is done with; false when it goes on to its control.
    static bool takeDialogKey(const MSG &message);

private:
    static LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam);
    bool dialogKey(const MSG &message);
    int tabIndexOf(HWND control) const;
    void focusStep(bool forward);
    void activated(bool active);

    HWND window_ = nullptr;
    HFONT font_;
    Events events_;
    std::vector<HWND> controls_;  // in creation order
    std::vector<HWND> tabOrder_;  // in tab order
    std::vector<ControlKind> kinds_;
    HWND display_ = nullptr;
    HWND lastFocus_ = nullptr;
    AccessibleNames accessibleNames_;
};

} // namespace forms::win32
