#include "error_path.h"

#include "forms/TApplication.h"

namespace forms::win32 {

void handleCaughtError()
{
    // The error box is the only report: an error in showing it is dropped too.
    if (Application) {
        try {
            Application->ShowCaughtException();
        } catch (...) {
        }
    }
}

} // namespace forms::win32
