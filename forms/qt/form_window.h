#pragma once

#include "toolkit/control_peer.h"

#include <memory>

class QWidget;
class TComponent;
class TForm;

namespace forms::qt {

// The form's peer: a top-level QWidget fitted to the stored outer place once its frame is
// known, with the layout's palette and font. Owned by another form, the window stays above it.
std::unique_ptr<FormPeer> makeFormWindow(TForm &form, TComponent *owner);

// Every key that reaches `control`, a control on a form's window, goes first to the window's
// dialog keys (forms::dialogAction), before Qt's own handling of Tab and Backtab.
void routeKeysThroughForm(QWidget &control);

} // namespace forms::qt
