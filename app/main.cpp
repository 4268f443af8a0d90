#include "forms/TApplication.h"
#include "rtl/extended.h"
#include "ui/Unit1.h"

// The exit code is always 0, also after errors were shown.
int main(int argc, char *argv[])
{
    rtl::resetFloatingPointUnit();
    // The command line is not read, not even the toolkit's own options: only the program's
    // name is passed on.
    int argumentCount = argc > 0 ? 1 : 0;
    TApplication application(argumentCount, argv);
    try {
        Application->Initialize();
        Application->CreateForm(Form1);
        Application->Run();
    } catch (const rtl::Exception &error) {
        Application->ShowException(error);
    }
    return 0;
}
