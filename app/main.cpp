/*
 * Starts the calculator, with Form1 as its main window, through runProgram.
 */
#include "run_program.h"
#include "ui/Unit1.h"

int main(int argc, char *argv[])
{
    return runProgram(argc, argv, Form1);
}
