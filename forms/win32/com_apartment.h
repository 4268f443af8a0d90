#pragma once

#include <windows.h>

namespace forms::win32 {

// COM on the layer's thread, for the accessible names and the announcements alike: started at
// the first request that needs it, not with the program, in a single-threaded apartment. Code
// of others that ran before (a hook, a shell extension) may have started it in the other model
// (RPC_E_CHANGED_MODE): COM serves the program as well then, and is not the program's to end.
// A start that failed otherwise is tried again at the next request. What this object started it
// ends as it goes.
class ComApartment {
public:
    using Start = HRESULT(WINAPI *)(LPVOID, DWORD);
    using End = void(WINAPI *)();

    ComApartment() = default;
    ~ComApartment();
    ComApartment(const ComApartment &) = delete;
    ComApartment &operator=(const ComApartment &) = delete;

    // Whether COM serves this thread, starting it through `start` (CoInitializeEx) when it is
    // not yet known to; `end` (CoUninitialize) is what ends it later. False without `start`.
    bool enter(Start start, End end);

private:
    bool serves_ = false;
    End end_ = nullptr; // set while a start of this object's is to be ended
};

} // namespace forms::win32
