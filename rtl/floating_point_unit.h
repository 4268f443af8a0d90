#pragma once

// The x87 unit's start state, which each system loads its own way
// (floating_point_unit_posix.cpp, floating_point_unit_windows.cpp). Only where the hardware
// does the extended arithmetic; the program calls it as rtl::resetFloatingPointUnit.
namespace rtl::hardware {

// Loads the x87 control word 0x137F (round to nearest, 64-bit precision, every exception
// masked) and clears the pending exceptions; on Windows also the SSE unit's start state.
void resetFloatingPointUnit();

} // namespace rtl::hardware
