#include "message_loop.h"

#include "form_window.h"

#include <windows.h>

namespace forms::win32 {

int runMessageLoop()
{
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        if (FormWindow::takeDialogKey(message))
            continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return static_cast<int>(message.wParam);
}

} // namespace forms::win32
