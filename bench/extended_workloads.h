#pragma once

#include <cstddef>

namespace bench {

// The calculator's work that goes through the extended arithmetic, built once for each of its
// implementations (bench/CMakeLists.txt), so that one run times both.
struct ExtendedWorkloads {
    // Twenty key presses through calc::pressKey, from a new calculation to "=".
    void (*twentyKeys)();
    // The general format of the i-th calculator result and the pattern format of the i-th
    // extended difference, counting round the inputs; they return the text's length.
    std::size_t (*formatGeneral)(std::size_t i);
    std::size_t (*formatPattern)(std::size_t i);
};

ExtendedWorkloads hardwareWorkloads();
ExtendedWorkloads softwareWorkloads();

} // namespace bench
