#pragma once

#include "TObject.h"
#include "form_layout.h"

#include <string>

class TForm;

// A window of the toolkit: a form or a control on one. The toolkit's own object behind it is
// reached through Handle(), an opaque pointer (the Qt layer: the QWidget; the Win32 layer: the
// HWND), which only the layer's implementation and its tests look into.
class TControl : public TComponent {
public:
    // Destroys the toolkit's window. A form destroys its controls before its own window goes.
    ~TControl() override;

    void *Handle() const { return handle_; }
    // The form the control is on; null for a form.
    TForm *Parent() const { return parent_; }

    // Set from the stored layout. Texts are UTF-8 as the layout stores them.
    void SetName(const std::string &name);
    void SetCaption(const std::string &caption);
    void SetAccessibleName(const std::string &name);
    // In the parent's client area, in pixels.
    void SetBounds(const forms::Rect &bounds);

protected:
    TControl(TComponent *Owner, TForm *Parent);
    // The implementation hands over the toolkit's window it made for this control.
    void SetHandle(void *handle) { handle_ = handle; }

private:
    void *handle_ = nullptr;
    TForm *parent_;
};
