#pragma once

class TButton;

namespace forms {

// What a toolkit calls when a button is clicked, by mouse or keyboard. Runs `button`'s click
// handler, if it has one, under the program's floating-point environment
// (rtl::resetFloatingPointUnit, loaded first, whatever other code in the thread left), and then
// tells screen readers the new text of each edit box on the button's form that the handler
// changed (of every one, for a button that always announces): a key that changes the display is
// heard without the focus leaving the key. An error the handler raises goes on to the caller
// (the application's error box) once what the handler changed before it has been announced.
void runClickHandler(TButton &button);

} // namespace forms
