#include "start_up.h"

#include "forms/TApplication.h"
#include "forms/show_command.h"
#include "rtl/extended.h"
#include "win32_application.h"

namespace forms::win32 {

int startProgram(int showCommand, const std::function<int()> &entry)
{
    rtl::resetFloatingPointUnit();
    TApplication application(makeApplicationToolkit(), showCommandFromNumber(showCommand));
    // 0, also after errors: the entry function shows them and does not pass them on.
    return entry();
}

} // namespace forms::win32
