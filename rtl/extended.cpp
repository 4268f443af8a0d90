/*
 * Raises EOverflow for storeDoubleOf when a finite value rounds to infinity.
 */
#include "extended.h"

#include "exceptions.h"

namespace rtl {

void raiseOverflow()
{
    throw EOverflow();
}

} // namespace rtl
