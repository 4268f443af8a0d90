#pragma once

#include <windows.h>

namespace forms::win32 {

// No error may cross a callback of the system: every window procedure of the layer runs its
// work through guarded(), which hands an error to the application's error path (set once at
// start) and returns `onError` to the system.

using CaughtErrorHandler = void (*)();

// `handler` is called inside a catch block, so it can rethrow to learn the error.
void setCaughtErrorHandler(CaughtErrorHandler handler);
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
