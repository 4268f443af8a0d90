#include "com_apartment.h"

namespace forms::win32 {

ComApartment::~ComApartment()
{
    if (end_)
        end_();
}

bool ComApartment::enter(Start start, End end)
{
    if (serves_ || !start)
        return serves_;
    const HRESULT started = start(nullptr, COINIT_APARTMENTTHREADED);
    // S_FALSE too: COM was started on this thread before, and each start is ended once.
    if (SUCCEEDED(started))
        end_ = end;
    serves_ = SUCCEEDED(started) || started == RPC_E_CHANGED_MODE;
    return serves_;
}

} // namespace forms::win32
