#include "display_edit.h"

#include "clipboard_text.h"
#include "form_window.h"
#include "forms/TEdit.h"
#include "forms/TForm.h"
#include "rtl/held_text.h"
#include "toolkit/announcement.h"
#include "wide_text.h"

#include <cstddef>
#include <string>

namespace forms::win32 {
namespace {

// Set while the focus comes by a click or by activation, when the text is not selected.
int focusKeepsSelection = 0;

} // namespace

DisplayEdit::DisplayEdit(TEdit &edit, TForm *parent)
    : ControlWindow(edit)
{
    if (parent) {
        FormWindow &form = formWindowOf(*parent);
        form.adopt(createControl(WS_EX_CLIENTEDGE, L"EDIT",
                                 WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_AUTOHSCROLL, form.handle(),
                                 form.nextControlId()));
    } else {
        createControl(WS_EX_CLIENTEDGE, L"EDIT", WS_POPUP | ES_AUTOHSCROLL, nullptr, 0);
    }
}

rtl::AnsiString DisplayEdit::text() const
{
    return toAnsi(windowText(handle()));
}

void DisplayEdit::setText(const rtl::AnsiString &text)
{
    SetWindowTextW(handle(), toWide(text).c_str());
}

void DisplayEdit::setMaxLength(int length)
{
    SendMessageW(handle(), EM_SETLIMITTEXT, static_cast<WPARAM>(length), 0);
}

// How many code units a paste may add: the limit, less the text the selection leaves.
std::size_t DisplayEdit::roomLeft() const
{
    const HWND edit = handle();
    const auto limit = static_cast<std::size_t>(SendMessageW(edit, EM_GETLIMITTEXT, 0, 0));
    DWORD start = 0, end = 0;
    SendMessageW(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    const std::size_t kept = static_cast<std::size_t>(GetWindowTextLengthW(edit)) - (end - start);
    return kept < limit ? limit - kept : 0;
}

void DisplayEdit::paste()
{
    // Cut at the room before the code page's form is taken, as the box cuts a typed text: a
    // pair cut in half there becomes "?".
    const std::u16string line = clipboardFirstLine(handle(), roomLeft());
    const std::wstring pasted = wideOf(rtl::heldByCodePage(line, line.size()).text);
    // As the control's own paste: it replaces the selection, can be undone, keeps the limit.
    SendMessageW(handle(), EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(pasted.c_str()));
}

void DisplayEdit::notified(WORD code)
{
    if (code == EN_CHANGE)
        keepHeld();
}

void DisplayEdit::keepHeld()
{
    if (holding_)
        return;
    const HWND edit = handle();
    const std::u16string text = utf16Of(windowText(edit));
    DWORD caret = 0;
    SendMessageW(edit, EM_GETSEL, 0, reinterpret_cast<LPARAM>(&caret));
    const rtl::HeldText held = rtl::heldByCodePage(text, caret);
    if (held.text == text)
        return;
    holding_ = true;
    SetWindowTextW(edit, wideOf(held.text).c_str());
    holding_ = false;
    SendMessageW(edit, EM_SETSEL, held.caret, static_cast<LPARAM>(held.caret));
}

LRESULT DisplayEdit::respond(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CHAR: {
        const auto c = static_cast<char16_t>(wParam);
        if (c >= 0xDC00 && c <= 0xDFFF && highSurrogatePending_) {
            // The second half of a character already entered as "?".
            highSurrogatePending_ = false;
            return 0;
        }
        highSurrogatePending_ = c >= 0xD800 && c <= 0xDBFF;
        if (c < 0x20)
            break; // control keys: Backspace, Ctrl+C, Ctrl+V (which pastes) and the like
        const std::u16string held = rtl::heldByCodePage(std::u16string(1, c), 1).text;
        return answerAsClass(message, held.empty() ? u'?' : held[0], lParam);
    }
    case WM_PASTE:
        // Ctrl+V, Shift+Insert and the context menu's Paste all come here.
        paste();
        pasteTaken(static_cast<TEdit &>(*control()));
        return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: {
        ++focusKeepsSelection;
        const LRESULT result = answerAsClass(message, wParam, lParam);
        --focusKeepsSelection;
        return result;
    }
    case WM_SETFOCUS: {
        const LRESULT result = answerAsClass(message, wParam, lParam);
        if (focusKeepsSelection == 0)
            SendMessageW(handle(), EM_SETSEL, 0, -1);
        return result;
    }
    default:
        break;
    }
    return answerAsClass(message, wParam, lParam);
}

FocusReturn::FocusReturn()
{
    ++focusKeepsSelection;
}

FocusReturn::~FocusReturn()
{
    --focusKeepsSelection;
}

} // namespace forms::win32
