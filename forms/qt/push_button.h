#pragma once

#include "toolkit/control_peer.h"

#include <memory>

class TButton;
class TForm;

namespace forms::qt {

// The button's peer: an auto-default QPushButton, the default button while it has the focus,
// whose click reaches its handler as an event of its own.
std::unique_ptr<ButtonPeer> makePushButton(TButton &button, TForm *parent);

} // namespace forms::qt
