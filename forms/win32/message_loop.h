#pragma once

#include <windows.h>

#include <span>

namespace forms::win32 {

// What the thread's event loop does with each message it takes from the queue: its steps, in
// order, until one is done with the message. The forms' dialog keys see a key press first;
// what they leave is translated and dispatched.
using MessageStep = bool (*)(const MSG &message);
bool takeDialogKey(const MSG &message);
bool translateAndDispatch(const MSG &message);
inline constexpr MessageStep messageSteps[] = {takeDialogKey, translateAndDispatch};

// One message through `steps`; the program's loop takes messageSteps.
void handleMessage(const MSG &message, std::span<const MessageStep> steps = messageSteps);

// The thread's event loop: takes each message from the queue, waiting when there is none, and
// handles it. Returns the quit message's code.
int runMessageLoop();

} // namespace forms::win32
