#include "edit_display.h"

#include "forms/TEdit.h"

rtl::AnsiString EditDisplay::text() const
{
    return edit_.Text();
}

void EditDisplay::setText(const rtl::AnsiString &text)
{
    edit_.SetText(text);
}
