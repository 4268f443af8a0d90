#include "start_up.h"

#include "forms/TApplication.h"
#include "forms/show_command.h"
#include "rtl/extended.h"
#include "win32_application.h"

namespace forms::win32 {

int startProgram(HINSTANCE instance, HINSTANCE previousInstance, LPSTR commandLine, int showCommand,
                 const std::function<int(const EntryArguments &)> &entry)
{
    rtl::resetFloatingPointUnit();
    TApplication application(makeApplicationToolkit(), showCommandFromNumber(showCommand));
    const EntryArguments arguments{instance, previousInstance, commandLine, showCommand};
    // 0, also after errors: the entry function shows them and does not pass them on.
    return entry(arguments);
}

} // namespace forms::win32
