#pragma once

class TEdit;

namespace forms {

// Tells screen readers what `edit` now shows (forms::spokenText of its text), through the
// application's toolkit, without moving the focus.
void announceShownText(TEdit &edit);

// What a toolkit calls once its edit box `edit` has taken a paste, by the keyboard, its context
// menu or the mouse: a screen reader echoes each character typed, but reads nothing of a paste,
// so the box's text is announced.
void pasteTaken(TEdit &edit);

} // namespace forms
