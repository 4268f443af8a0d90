#pragma once

class TForm;

namespace forms {

// What a toolkit calls when a form's window has another frame than the one it was last fitted
// with (a window manager that draws the frame tells its size only once the window is shown):
// the scaling rule (fitLayout) is asked again with the room the peer now reports, and where its
// answer differs, the window and its controls take it: the font and the controls' places
// through the peer's applyWindowLayout and the controls' bounds, a new outer place alone
// through the form's setBounds.
void refitForm(TForm &form);

} // namespace forms
