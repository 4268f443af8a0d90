// The program's entry point on Windows. Compiled into the program itself, so that the linker
// takes this WinMain whatever the order of the libraries.
#include "start_up.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int showCommand)
{
    return forms::win32::startProgram(showCommand, forms::ProgramEntry);
}
