#pragma once

#include "TObject.h"
#include "form_layout.h"

#include <memory>
#include <string>

class TForm;

namespace forms {
class ControlPeer;
}

// A window of the toolkit: a form or a control on one. The toolkit's own object behind it is
// reached through Handle(), an opaque pointer (the Qt layer: the QWidget; the Win32 layer: the
// HWND), which only the layer's implementation and its tests look into. Every member is written
// once, over the toolkit's peer of the control (forms/toolkit/control_peer.h).
class TControl : public TComponent {
public:
    // Destroys the toolkit's window. A form destroys its controls before its own window goes.
    ~TControl() override;

    void *Handle() const;
    // The form the control is on; null for a form.
    TForm *Parent() const { return parent_; }

    // Set from the stored layout. Texts are UTF-8 as the layout stores them.
    void SetName(const std::string &name);
    void SetCaption(const std::string &caption);
    void SetAccessibleName(const std::string &name);
    // In the parent's client area, in pixels.
    void SetBounds(const forms::Rect &bounds);

    // The toolkit's side, for the window layer's own code.
    forms::ControlPeer &Peer() const { return *peer_; }

protected:
    explicit TControl(TForm *Parent);
    // Each class's constructor hands over the peer the toolkit made for it.
    void SetPeer(std::unique_ptr<forms::ControlPeer> peer);

private:
    std::unique_ptr<forms::ControlPeer> peer_;
    TForm *parent_;
};
