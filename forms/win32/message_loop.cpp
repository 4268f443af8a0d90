/*
 * Runs the thread's event loop, passing each message through a chain of steps that stops at the
 * first one to take it.
 */
#include "message_loop.h"

#include "form_window.h"

namespace forms::win32 {

bool takeDialogKey(const MSG &message)
{
    return FormWindow::takeDialogKey(message);
}

bool translateAndDispatch(const MSG &message)
{
    TranslateMessage(&message);
    DispatchMessageW(&message);
    // Always true, so as the last step it ends the chain.
    return true;
}

void handleMessage(const MSG &message, std::span<const MessageStep> steps)
{
    for (const MessageStep step : steps)
        if (step(message))
            return;
}

int runMessageLoop()
{
    MSG message;
    // GetMessageW gives 0 on WM_QUIT and -1 on error, and either ends the loop. After WM_QUIT,
    // wParam holds the quit code.
    while (GetMessageW(&message, nullptr, 0, 0) > 0)
        handleMessage(message);
    return static_cast<int>(message.wParam);
}

} // namespace forms::win32
