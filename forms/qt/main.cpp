// The Qt layer's entry point, compiled into the program itself.
#include "start_up.h"

int main(int argc, char *argv[])
{
    return forms::qt::startProgram(argc, argv, forms::ProgramIcon(),
                                   forms::qt::startEnvironmentOfProcess(), forms::ProgramEntry);
}
