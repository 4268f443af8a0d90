#pragma once

#include "form_window.h"

#include <string>

class TControl;
class TForm;

namespace forms::win32 {

// The system window behind each form, made when the form first needs one: by its layout, of the
// window class named after the form's class, or else of the class "TForm".
FormWindow &formWindowOf(TForm &form, const std::wstring &className = L"TForm");
// Null for a control that is no form, or a form without a window yet.
FormWindow *existingFormWindow(const TControl *control);
// Destroys the form's system window, if it has one.
void destroyFormWindow(const TControl *form);

// The layer's object behind a control's system window, or null.
void attachControl(HWND window, TControl *control);
TControl *controlOf(HWND window);
void detachControl(HWND window);

} // namespace forms::win32
