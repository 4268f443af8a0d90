#include "error_path.h"

namespace forms::win32 {
namespace {

CaughtErrorHandler caughtErrorHandler = nullptr;

} // namespace

void setCaughtErrorHandler(CaughtErrorHandler handler)
{
    caughtErrorHandler = handler;
}

void handleCaughtError()
{
    // The error box is the only report; with no application to show it, the error is dropped
    // rather than let through the system's code.
    if (caughtErrorHandler) {
        try {
            caughtErrorHandler();
        } catch (...) {
        }
    }
}

} // namespace forms::win32
