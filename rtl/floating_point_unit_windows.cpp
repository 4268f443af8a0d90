#include "floating_point_unit.h"

#include <cstdint>

namespace rtl::hardware {

void resetFloatingPointUnit()
{
    // The same x87 word as on POSIX systems, loaded directly: 64-bit Windows starts a program
    // with 53-bit precision and the C run-time may change the word again. 0x137F: infinity
    // control set, round to nearest, 64-bit precision, all six exceptions masked.
    const std::uint16_t controlWord = 0x137F;
    // The SSE unit, which does the double arithmetic, as it starts: round to nearest, all
    // exceptions masked, subnormals kept.
    const std::uint32_t sseControl = 0x1F80;
    asm volatile("fnclex\n\t"
                 "fldcw %0\n\t"
                 "ldmxcsr %1"
                 :
                 : "m"(controlWord), "m"(sseControl));
}

} // namespace rtl::hardware
