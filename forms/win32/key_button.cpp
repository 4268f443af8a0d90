/*
 * Gives a button its native BUTTON control. With a parent form the control is created on the
 * form's window and adopted there, which gives it an identifier, the form's font and a place in
 * the tab order. Without a parent it is a popup of its own. click, like a real press, goes through
 * WM_COMMAND to the parent, which passes BN_CLICKED back to notified.
 */
#include "key_button.h"

#include "error_path.h"
#include "form_window.h"
#include "forms/TButton.h"
#include "forms/TForm.h"
#include "toolkit/button_click.h"

namespace forms::win32 {

KeyButton::KeyButton(TButton &button, TForm *parent)
    : ControlWindow(button)
    , button_(button)
{
    if (parent) {
        FormWindow &form = formWindowOf(*parent);
        // nextControlId is read before adopt increments made_, so the identifier matches the
        // count.
        form.adopt(createControl(0, L"BUTTON", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON,
                                 form.handle(), form.nextControlId()));
    } else {
        // With no identifier and no adoption, this button has no tab order place or form font.
        createControl(0, L"BUTTON", WS_POPUP | BS_PUSHBUTTON, nullptr, 0);
    }
}

void KeyButton::click()
{
    const HWND window = handle();
    if (HWND parent = GetParent(window)) {
        // The way the button itself reports a click: to its form's window procedure.
        SendMessageW(parent, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(window), BN_CLICKED),
                     reinterpret_cast<LPARAM>(window));
        return;
    }
    // Without a parent there is no window procedure to route through, so the handler runs here,
    // inside guarded.
    guarded([this] {
        runClickHandler(button_);
        return LRESULT(0);
    });
}

void KeyButton::notified(WORD code)
{
    if (code == BN_CLICKED)
        runClickHandler(button_);
}

LRESULT KeyButton::respond(UINT message, WPARAM wParam, LPARAM lParam)
{
    const HWND button = handle();
    switch (message) {
    case WM_SETFOCUS:
        // The style change is redrawn at once, so the default outline follows the focus.
        SendMessageW(button, BM_SETSTYLE, BS_DEFPUSHBUTTON, TRUE);
        break;
    case WM_KILLFOCUS:
        SendMessageW(button, BM_SETSTYLE, BS_PUSHBUTTON, TRUE);
        break;
    case WM_CHAR:
    case WM_DEADCHAR:
        // Returning without default handling keeps typed characters from reaching the button.
        return 0;
    case WM_GETDLGCODE:
        // For tools that ask as a dialog would: a push button, the default one while focused.
        return DLGC_BUTTON | (GetFocus() == button ? DLGC_DEFPUSHBUTTON : DLGC_UNDEFPUSHBUTTON);
    default:
        break;
    }
    return answerAsClass(message, wParam, lParam);
}

} // namespace forms::win32
