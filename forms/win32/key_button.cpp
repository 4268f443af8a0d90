#include "key_button.h"

#include "accessible_names.h"
#include "error_path.h"

#include <commctrl.h>

namespace forms::win32 {
namespace {

constexpr UINT_PTR subclassId = 1;

LRESULT keyMessage(HWND button, UINT message, WPARAM wParam, LPARAM lParam);

LRESULT CALLBACK keyProcedure(HWND button, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                              DWORD_PTR)
{
    // A click reaches its handler through the form's window procedure, which guards it; this
    // guard is for the button's own messages.
    return guarded([&] { return keyMessage(button, message, wParam, lParam); });
}

LRESULT keyMessage(HWND button, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_SETFOCUS:
        SendMessageW(button, BM_SETSTYLE, BS_DEFPUSHBUTTON, TRUE);
        break;
    case WM_KILLFOCUS:
        SendMessageW(button, BM_SETSTYLE, BS_PUSHBUTTON, TRUE);
        break;
    case WM_CHAR:
    case WM_DEADCHAR:
        return 0;
    case WM_GETDLGCODE:
        // For tools that ask as a dialog would: a push button, the default one while focused.
        return DLGC_BUTTON | (GetFocus() == button ? DLGC_DEFPUSHBUTTON : DLGC_UNDEFPUSHBUTTON);
    case WM_GETOBJECT:
        if (const LRESULT named = namedObjectOf(button, wParam, lParam))
            return named;
        break;
    case WM_NCDESTROY:
        RemoveWindowSubclass(button, keyProcedure, subclassId);
        break;
    default:
        break;
    }
    return DefSubclassProc(button, message, wParam, lParam);
}

} // namespace

void makeKey(HWND button)
{
    SetWindowSubclass(button, keyProcedure, subclassId, 0);
}

} // namespace forms::win32
