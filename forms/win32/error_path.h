#pragma once

#include <windows.h>

namespace forms::win32 {

// No error may cross a callback of the system: every window procedure of the layer runs its
// work through guarded(), which hands an error to the application's error box and returns
// `onError` to the system.

// Call only from a catch block. With no application to show it, the error is dropped rather
// than let through the system's code.
void handleCaughtError();

template <class Work> LRESULT guarded(Work &&work, LRESULT onError = 0)
{
    try {
        return work();
    } catch (...) {
        handleCaughtError();
        return onError;
    }
}

} // namespace forms::win32
