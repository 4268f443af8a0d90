#include "forms/TForm.h"

#include "code_page_text.h"
#include "form_windows.h"
#include "forms/TApplication.h"
#include "layout_font.h"

#include <windows.h>

namespace {

int systemColourIndex(forms::SystemColour colour)
{
    switch (colour) {
    case forms::SystemColour::ButtonFace:
        return COLOR_BTNFACE;
    case forms::SystemColour::ButtonText:
        return COLOR_BTNTEXT;
    case forms::SystemColour::Window:
        return COLOR_WINDOW;
    case forms::SystemColour::WindowText:
        return COLOR_WINDOWTEXT;
    }
    return COLOR_BTNFACE;
}

forms::win32::FontRequest fontRequest(const forms::FontLayout &font)
{
    forms::win32::FontRequest request;
    request.name = forms::win32::wideFromUtf8(font.name);
    request.charset = forms::win32::charsetFromName(font.charset);
    request.height = font.height;
    request.bold = font.style.bold;
    request.italic = font.style.italic;
    request.underline = font.style.underline;
    request.strikeOut = font.style.strikeOut;
    return request;
}

} // namespace

TForm::TForm(TComponent *Owner)
    : TControl(Owner, nullptr)
{
}

void TForm::Show()
{
    SetHandle(forms::win32::formWindowOf(*this).handle());
    ShowWindow(static_cast<HWND>(Handle()), SW_SHOWNORMAL);
}

void TForm::Close()
{
    // No close handler: the window agrees. Closing the main window ends the program; the
    // windows themselves go at its end.
    if (Application && Application->MainForm() == this)
        Application->Terminate();
    else if (Handle())
        ShowWindow(static_cast<HWND>(Handle()), SW_HIDE);
}

int TForm::ScreenPixelsPerInch() const
{
    return forms::win32::screenPixelsPerInch();
}

int TForm::TextHeightOf(const forms::FontLayout &font) const
{
    HFONT measured = forms::win32::createLayoutFont(fontRequest(font));
    const int height = forms::win32::textHeightOf(measured);
    DeleteObject(measured);
    return height;
}

void TForm::ApplyWindowLayout(const forms::FormLayout &layout)
{
    forms::win32::FormWindow &window =
        forms::win32::formWindowOf(*this, forms::win32::wideFromUtf8(layout.className));
    SetHandle(window.handle());
    SetCaption(layout.caption);
    SetBounds(layout.bounds);
    window.setBackground(systemColourIndex(layout.color));
    window.setFont(forms::win32::createLayoutFont(fontRequest(layout.font)));
}

void TForm::ApplyTabOrder(const std::vector<TControl *> &controls)
{
    std::vector<HWND> windows;
    for (const TControl *control : controls)
        windows.push_back(static_cast<HWND>(control->Handle()));
    forms::win32::formWindowOf(*this).setTabOrder(windows);
}
