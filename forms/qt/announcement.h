#pragma once

class TEdit;

namespace forms::qt {

// Tells screen readers that `edit`, on a form, now shows its text, through a status region of
// the form's window that only screen readers see.
void announceTextChange(TEdit &edit);

} // namespace forms::qt
