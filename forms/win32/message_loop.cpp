#include "message_loop.h"

#include "form_window.h"

#include <windows.h>

namespace forms::win32 {

int runMessageLoop(const std::function<void()> &firstIdle)
{
    MSG message;
    bool idleYet = !firstIdle;
    for (;;) {
        // Painting is the last thing the queue holds: empty, it has been done.
        if (!idleYet && !PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE)) {
            idleYet = true;
            firstIdle();
        }
        if (GetMessageW(&message, nullptr, 0, 0) <= 0)
            break;
        if (FormWindow::takeDialogKey(message))
            continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return static_cast<int>(message.wParam);
}

} // namespace forms::win32
