/*
 * Lets the calculator's keys read and replace the edit box's text.
 */
#include "edit_display.h"

#include "forms/TEdit.h"

const rtl::AnsiString &EditDisplay::text() const
{
    // Each call overwrites read_, so a reference from an earlier call then shows the newest text.
    read_ = edit_.Text();
    return read_;
}

void EditDisplay::setText(const rtl::AnsiString &text)
{
    edit_.SetText(text);
}
