#pragma once

#include "control_window.h"
#include "toolkit/control_peer.h"

#include <windows.h>

class TEdit;
class TForm;

namespace forms::win32 {

// The edit box's peer: a standard single-line EDIT control with the display's rules. Its text is
// what the code page holds (rtl::heldByCodePage): every character typed or pasted takes its
// code-page form as it enters, "?" for one the code page cannot hold; of a pasted text only the
// first line enters, as much of it as the limit leaves room for, and no more of the clipboard is
// read. An edit that came by another way (an input method, a drop) is brought to its code-page
// form when the control reports it. When it gets the focus other than by a mouse click or by
// its window becoming active again, its whole text is selected.
class DisplayEdit final : public ControlWindow<EditPeer> {
public:
    // A child of `parent`'s window, or without one a window of its own.
    DisplayEdit(TEdit &edit, TForm *parent);

    rtl::AnsiString text() const override;
    void setText(const rtl::AnsiString &text) override;
    void setMaxLength(int length) override;
    std::optional<FocusedControl> focusedKind() const override { return FocusedControl::Display; }

private:
    LRESULT respond(UINT message, WPARAM wParam, LPARAM lParam) override;
    void notified(WORD code) override;
    std::size_t roomLeft() const;
    void paste();
    void keepHeld();

    bool highSurrogatePending_ = false;
    // Set while the control's own text is brought to its code-page form, which is no edit.
    bool holding_ = false;
};

// The focus is given back to the display as its window becomes active: the selection the
// user left stays. Call around the SetFocus.
class FocusReturn {
public:
    FocusReturn();
    ~FocusReturn();
    FocusReturn(const FocusReturn &) = delete;
    FocusReturn &operator=(const FocusReturn &) = delete;
};

} // namespace forms::win32
