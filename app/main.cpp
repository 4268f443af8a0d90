#include "forms/TApplication.h"
#include "rtl/extended.h"
#include "ui/Unit1.h"

// The command line is not read; the exit code is always 0, also after errors were shown.
int main(int argc, char *argv[])
{
    rtl::resetFloatingPointUnit();
    TApplication application(argc, argv);
    try {
        Application->Initialize();
        Application->CreateForm(Form1);
        Application->Run();
    } catch (const rtl::Exception &error) {
        Application->ShowException(error);
    }
    return 0;
}
