#pragma once

#include "toolkit/control_peer.h"

#include <memory>

class TEdit;
class TForm;

namespace forms::qt {

// The edit box's peer: a QLineEdit that holds what rtl::heldByCodePage leaves of each edit,
// takes a paste's first line and selects its text when entered other than by a click or by its
// window's return.
std::unique_ptr<EditPeer> makeEditBox(TEdit &edit, TForm *parent);

} // namespace forms::qt
