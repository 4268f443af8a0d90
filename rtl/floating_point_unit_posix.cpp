#include "floating_point_unit.h"

#include <fenv.h>
#include <fpu_control.h>

namespace rtl::hardware {

void resetFloatingPointUnit()
{
    // 0x137F: infinity control set, round to nearest, 64-bit precision, all six exceptions masked.
    constexpr fpu_control_t controlWord = 0x137F;
    feclearexcept(FE_ALL_EXCEPT);
    _FPU_SETCW(controlWord);
}

} // namespace rtl::hardware
