// The Windows program's window icon is its icon resource MAINICON (ui.rc, ui/MAINICON.ico, which
// packaging/icons/render_icons.py makes by the same rule as the Linux window's pictures): it
// carries no pictures of its own.
#include "program_icon.h"

std::span<const forms::IconPicture> ui::programIcon()
{
    return {};
}
