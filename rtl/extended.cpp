#include "extended.h"

#include "exceptions.h"

#include <cmath>
#include <fenv.h>
#include <fpu_control.h>

namespace rtl {

void resetFloatingPointUnit()
{
    // 0x137F: infinity control set, round to nearest, 64-bit precision, all six exceptions masked.
    constexpr fpu_control_t controlWord = 0x137F;
    feclearexcept(FE_ALL_EXCEPT);
    _FPU_SETCW(controlWord);
}

double storeDouble(Extended value)
{
    double stored = static_cast<double>(value);
    if (std::isinf(stored) && std::isfinite(value))
        throw EOverflow();
    return stored;
}

} // namespace rtl
