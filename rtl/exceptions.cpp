/*
 * Fills the first "%s" of a pattern with an argument; without "%s" the pattern comes back
 * unchanged.
 */
#include "exceptions.h"

namespace rtl {

AnsiString insertArgument(std::string_view pattern, std::string_view argument)
{
    AnsiString out(pattern);
    if (auto at = out.find("%s"); at != AnsiString::npos)
        out.replace(at, 2, argument);
    return out;
}

} // namespace rtl
