#pragma once

#include <functional>

namespace forms::win32 {

// The thread's event loop: takes each message from the queue, waiting when there is none; lets
// the forms' dialog keys see a key press first, then translates and dispatches it. Returns the
// quit message's code. `firstIdle`, when given, runs once, the first time the queue is empty:
// when the windows shown before the loop have been drawn.
int runMessageLoop(const std::function<void()> &firstIdle = {});

} // namespace forms::win32
