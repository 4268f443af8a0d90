#include "forms/TEdit.h"

#include "code_page_text.h"
#include "display_edit.h"
#include "form_window.h"
#include "forms/TForm.h"
#include "window_registry.h"

#include <windows.h>

#include <stdexcept>

namespace {

HWND editWindow(const TEdit &edit)
{
    return forms::win32::hwndOf(edit);
}

std::wstring windowText(HWND window)
{
    std::wstring text(static_cast<size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(
        static_cast<size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

} // namespace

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
    return forms::win32::toAnsi(windowText(editWindow(*this)));
}

void TEdit::SetText(const rtl::AnsiString &text)
{
    if (Text() != text)
        SetWindowTextW(editWindow(*this), forms::win32::toWide(text).c_str());
}

int TEdit::MaxLength() const
{
    return static_cast<int>(SendMessageW(editWindow(*this), EM_GETLIMITTEXT, 0, 0));
}

void TEdit::SetMaxLength(int length)
{
    SendMessageW(editWindow(*this), EM_SETLIMITTEXT, static_cast<WPARAM>(length), 0);
}
