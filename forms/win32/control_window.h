#pragma once

#include "forms/form_layout.h"
#include "native_window.h"
#include "wide_text.h"

#include <windows.h>

#include <string>

namespace forms::win32 {

// What every control's peer does the same way on Win32: a window of the layer (NativeWindow)
// standing for its control, captioned with its window text and placed with SetWindowPos, its
// name for screen readers kept here. Each kind makes its window and answers its messages.
template <class Peer> class ControlWindow : public NativeWindow, public Peer {
public:
    explicit ControlWindow(TControl &control)
        : NativeWindow(&control)
    {
    }

    void *window() const override { return handle(); }
    // The system keeps no name for a window; the layer finds its controls by their windows.
    void setName(const std::string &) override {}
    void setCaption(const std::string &caption) override
    {
        SetWindowTextW(handle(), wideFromUtf8(caption).c_str());
    }
    void setAccessibleName(const std::string &name) override { name_ = wideFromUtf8(name); }
    void setBounds(const Rect &bounds) override
    {
        // A form's bounds are its outer window's; a control's, its place in the client area.
        SetWindowPos(handle(), nullptr, bounds.left, bounds.top, bounds.width, bounds.height,
                     SWP_NOZORDER | SWP_NOACTIVATE);
    }
    const std::wstring *accessibleName() const override { return name_.empty() ? nullptr : &name_; }

private:
    std::wstring name_;
};

} // namespace forms::win32
