/*
 * Returns the MAINICON picture, included inside an unnamed namespace so no other file links to it.
 */
#include "program_icon.h"

namespace {
#include "MAINICON.xpm"
} // namespace

const char *const *ui::programIcon()
{
    return MAINICON;
}
