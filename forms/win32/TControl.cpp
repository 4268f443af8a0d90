#include "forms/TControl.h"

#include "accessible_names.h"
#include "code_page_text.h"
#include "form_windows.h"
#include "forms/TForm.h"

#include <windows.h>

TControl::TControl(TComponent *Owner, TForm *Parent)
    : TComponent(Owner)
    , parent_(Parent)
{
}

TControl::~TControl()
{
    if (forms::win32::existingFormWindow(this)) {
        forms::win32::destroyFormWindow(this);
        return;
    }
    HWND window = static_cast<HWND>(handle_);
    if (!window || !IsWindow(window))
        return;
    if (forms::win32::AccessibleNames *names = forms::win32::accessibleNames())
        names->clear(window);
    if (parent_)
        if (forms::win32::FormWindow *form = forms::win32::existingFormWindow(parent_))
            form->removeControl(window);
    forms::win32::detachControl(window);
    DestroyWindow(window);
}

void TControl::SetName(const std::string &)
{
    // The system keeps no name for a window; the layer finds its controls by their windows.
}

void TControl::SetCaption(const std::string &caption)
{
    if (handle_)
        SetWindowTextW(static_cast<HWND>(handle_), forms::win32::wideFromUtf8(caption).c_str());
}

void TControl::SetAccessibleName(const std::string &name)
{
    if (handle_ && !name.empty())
        if (forms::win32::AccessibleNames *names = forms::win32::accessibleNames())
            names->set(static_cast<HWND>(handle_), forms::win32::wideFromUtf8(name));
}

void TControl::SetBounds(const forms::Rect &bounds)
{
    // A form's bounds are its outer window's; a control's, its place in the client area.
    if (handle_)
        SetWindowPos(static_cast<HWND>(handle_), nullptr, bounds.left, bounds.top, bounds.width,
                     bounds.height, SWP_NOZORDER | SWP_NOACTIVATE);
}
