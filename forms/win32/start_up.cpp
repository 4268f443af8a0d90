#include "start_up.h"

namespace forms::win32 {
namespace {

int showCommand = SW_SHOWDEFAULT;
ApplicationWindow *theApplicationWindow = nullptr;

} // namespace

void setStartShowCommand(int command)
{
    showCommand = command;
}

int startShowCommand()
{
    return showCommand;
}

void setApplicationWindow(ApplicationWindow *window)
{
    theApplicationWindow = window;
}

ApplicationWindow *applicationWindow()
{
    return theApplicationWindow;
}

HICON programIcon(bool small)
{
    const int width = GetSystemMetrics(small ? SM_CXSMICON : SM_CXICON);
    const int height = GetSystemMetrics(small ? SM_CYSMICON : SM_CYICON);
    // A shared icon: the system frees it with the module.
    return static_cast<HICON>(
        LoadImageW(GetModuleHandleW(nullptr), L"MAINICON", IMAGE_ICON, width, height, LR_SHARED));
}

} // namespace forms::win32
