#pragma once

namespace forms::win32 {

// The thread's event loop: takes each message from the queue, waiting when there is none; lets
// the forms' dialog keys see a key press first, then translates and dispatches it. Returns the
// quit message's code.
int runMessageLoop();

} // namespace forms::win32
