// The program's entry function and icon, which the window layer's start-up code calls.
#include "forms/program_entry.h"
#include "run_program.h"
#include "ui/Unit1.h"
#include "ui/program_icon.h"

int forms::ProgramEntry()
{
    return runProgram(Form1);
}

std::span<const forms::IconPicture> forms::ProgramIcon()
{
    return ui::programIcon();
}
