#pragma once

#include "control_window.h"
#include "toolkit/control_peer.h"

#include <windows.h>

class TButton;
class TForm;

namespace forms::win32 {

// The button's peer: a standard BUTTON control with the keys' rules. While it has the focus it
// is drawn as the default button (Enter, which the window's dialog keys handle, clicks it), and
// characters typed on it do nothing; Space still presses it, as it does any push button. Its
// click, by mouse or keyboard, is its own notification, answered where the window procedure
// guards it.
class KeyButton final : public ControlWindow<ButtonPeer> {
public:
    // A child of `parent`'s window, or without one a window of its own.
    KeyButton(TButton &button, TForm *parent);

    void click() override;
    std::optional<FocusedControl> focusedKind() const override { return FocusedControl::Key; }

private:
    LRESULT respond(UINT message, WPARAM wParam, LPARAM lParam) override;
    void notified(WORD code) override;

    TButton &button_;
};

} // namespace forms::win32
