#include "forms/TControl.h"

#include "form_window.h"
#include "forms/TForm.h"
#include "wide_text.h"
#include "window_registry.h"

#include <windows.h>

TControl::TControl(TComponent *Owner, TForm *Parent)
    : TComponent(Owner)
    , parent_(Parent)
{
}

TControl::~TControl()
{
    const HWND window = forms::win32::hwndOf(*this);
    forms::win32::WindowRegistry *registry = forms::win32::windowRegistry();
    if (parent_ && registry)
        forms::win32::formWindowOf(*parent_).removeControl(window);
    // A form's window deletes its own object as it goes.
    DestroyWindow(window);
    if (registry)
        registry->remove(window);
}

void TControl::SetName(const std::string &)
{
    // The system keeps no name for a window; the layer finds its controls by their windows.
}

void TControl::SetCaption(const std::string &caption)
{
    SetWindowTextW(forms::win32::hwndOf(*this), forms::win32::wideFromUtf8(caption).c_str());
}

void TControl::SetAccessibleName(const std::string &name)
{
    forms::win32::windowRegistry()->setAccessibleName(forms::win32::hwndOf(*this),
                                                      forms::win32::wideFromUtf8(name));
}

void TControl::SetBounds(const forms::Rect &bounds)
{
    // A form's bounds are its outer window's; a control's, its place in the client area.
    SetWindowPos(forms::win32::hwndOf(*this), nullptr, bounds.left, bounds.top, bounds.width,
                 bounds.height, SWP_NOZORDER | SWP_NOACTIVATE);
}
