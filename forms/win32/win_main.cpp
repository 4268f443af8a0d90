// The program's start-up on Windows. Compiled into the program itself, so that the linker
// takes this WinMain whatever the order of the libraries.
#include "forms/TApplication.h"
#include "forms/program_entry.h"
#include "forms/win32/start_up.h"
#include "rtl/extended.h"

#include <windows.h>

int WINAPI WinMain(HINSTANCE instance, HINSTANCE previousInstance, LPSTR commandLine,
                   int showCommand)
{
    rtl::resetFloatingPointUnit();
    forms::win32::setStartShowCommand(showCommand);
    // The command line is not read: the program takes no arguments.
    int argumentCount = 0;
    char *noArguments[] = {nullptr};
    TApplication application(argumentCount, noArguments, forms::ProgramIcon());
    const forms::EntryArguments arguments{instance, previousInstance, commandLine, showCommand};
    // 0, also after errors: the entry function shows them and does not pass them on.
    return forms::ProgramEntry(arguments);
}
