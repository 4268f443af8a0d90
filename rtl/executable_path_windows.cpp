#include "executable_path.h"

#include <windows.h>

#include <string>
#include <vector>

namespace rtl {

AnsiString executablePath()
{
    // The wide name, which holds any path; a path longer than the buffer is asked again with
    // a larger one, up to the system's limit of 32767 characters.
    std::vector<wchar_t> wide(MAX_PATH);
    for (;;) {
        const DWORD length =
            GetModuleFileNameW(nullptr, wide.data(), static_cast<DWORD>(wide.size()));
        if (length == 0)
            return AnsiString();
        if (length < wide.size()) {
            wide.resize(length);
            break;
        }
        if (wide.size() >= 32768)
            return AnsiString();
        wide.resize(wide.size() * 2);
    }
    return toAnsi(std::u16string(wide.begin(), wide.end()));
}

} // namespace rtl
