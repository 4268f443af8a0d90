#pragma once

#include "forms/form_layout.h"
#include "forms/layout_scaling.h"
#include "rtl/ansi_string.h"

#include <string>
#include <vector>

class TControl;

namespace forms {

// The toolkit's side of a control of the layer: its window, made by the toolkit when the control
// is made (ApplicationToolkit's make...Peer) and owned by the control. Each member of TControl,
// TForm, TEdit and TButton is written once, in forms/, over these; a toolkit implements them and
// nothing else. Texts are UTF-8 as the stored layout holds them, unless said otherwise.
class ControlPeer {
public:
    ControlPeer() = default;
    ControlPeer(const ControlPeer &) = delete;
    ControlPeer &operator=(const ControlPeer &) = delete;
    // Destroys the toolkit's window.
    virtual ~ControlPeer() = default;

    // The toolkit's object, as TControl::Handle() hands it out (Qt: the QWidget; Win32: the HWND).
    virtual void *window() const = 0;
    // The name the toolkit knows the window by, where it keeps one.
    virtual void setName(const std::string &name) = 0;
    // A form's title, a button's caption, an edit box's text.
    virtual void setCaption(const std::string &caption) = 0;
    // The name screen readers say instead of the caption.
    virtual void setAccessibleName(const std::string &name) = 0;
    // In the parent's client area, in pixels; a form's are its outer window's.
    virtual void setBounds(const Rect &bounds) = 0;
};

// A form's top-level window.
class FormPeer : public ControlPeer {
public:
    // At its place, as the user left it; hide() takes it off the screen.
    virtual void show() = 0;
    virtual void hide() = 0;
    // The resolution of the window's screen, for the scaling rule.
    virtual int screenPixelsPerInch() const = 0;
    // The actual text height in pixels of `font` on the window's screen.
    virtual int textHeightOf(const FontLayout &font) const = 0;
    // What the window has around it, for the scaling rule: the work area of the monitor at the
    // screen point `left`, `top` (the stored place), and the window's frame as it is now and
    // as it is at `designPixelsPerInch`. A toolkit that learns the frame only once the window is
    // shown gives {0, 0} until then, and calls forms::refitForm once it knows.
    virtual WindowRoom roomAt(int left, int top, int designPixelsPerInch) const = 0;
    // The window's own properties from the scaled layout (title, outer place and size, colour,
    // font), before any control is made on it, and again when the form is fitted anew.
    virtual void applyWindowLayout(const FormLayout &layout) = 0;
    // `controls`, the form's, in tab order; the first gets the focus when the window first does.
    virtual void applyTabOrder(const std::vector<TControl *> &controls) = 0;
};

// The one-line edit box. Its text is code-page text; the rules of what enters it as the user
// types or pastes are the toolkit's to carry out (rtl::heldByCodePage, forms::firstLine).
class EditPeer : public ControlPeer {
public:
    virtual rtl::AnsiString text() const = 0;
    // Replaces the text, the caret and the selection with it.
    virtual void setText(const rtl::AnsiString &text) = 0;
    virtual void setMaxLength(int length) = 0;
};

// The push button. A click by mouse or keyboard reaches forms::runClickHandler where the
// toolkit delivers events, so that an error the handler raises goes to the error box.
class ButtonPeer : public ControlPeer {
public:
    // Clicks it as the user would.
    virtual void click() = 0;
};

} // namespace forms
