#include "main_icon.h"

namespace forms::win32 {

HICON mainIcon(bool small)
{
    const int width = GetSystemMetrics(small ? SM_CXSMICON : SM_CXICON);
    const int height = GetSystemMetrics(small ? SM_CYSMICON : SM_CYICON);
    // A shared icon: the system frees it with the module.
    return static_cast<HICON>(
        LoadImageW(GetModuleHandleW(nullptr), L"MAINICON", IMAGE_ICON, width, height, LR_SHARED));
}

} // namespace forms::win32
