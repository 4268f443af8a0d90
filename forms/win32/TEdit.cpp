#include "forms/TEdit.h"

#include "display_edit.h"
#include "form_window.h"
#include "forms/TForm.h"
#include "wide_text.h"
#include "window_registry.h"

#include <windows.h>

#include <stdexcept>

TEdit::TEdit(TForm *Parent)
    : TControl(Parent, Parent)
{
    HWND window = nullptr;
    if (Parent) {
        window = forms::win32::formWindowOf(*Parent).addControl(forms::win32::ControlKind::Edit);
    } else {
        window = CreateWindowExW(WS_EX_CLIENTEDGE, L"EDIT", L"", WS_POPUP | ES_AUTOHSCROLL, 0, 0, 0,
                                 0, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
        if (!window)
            throw std::runtime_error("CreateWindowExW failed for an edit box");
        forms::win32::makeDisplay(window);
    }
    SetHandle(window);
    forms::win32::windowRegistry()->addControl(window, this);
}

rtl::AnsiString TEdit::Text() const
{
    return forms::win32::toAnsi(forms::win32::windowText(forms::win32::hwndOf(*this)));
}

void TEdit::SetText(const rtl::AnsiString &text)
{
    if (Text() != text)
        SetWindowTextW(forms::win32::hwndOf(*this), forms::win32::toWide(text).c_str());
}

int TEdit::MaxLength() const
{
    return static_cast<int>(SendMessageW(forms::win32::hwndOf(*this), EM_GETLIMITTEXT, 0, 0));
}

void TEdit::SetMaxLength(int length)
{
    SendMessageW(forms::win32::hwndOf(*this), EM_SETLIMITTEXT, static_cast<WPARAM>(length), 0);
}
