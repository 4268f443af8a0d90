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

std::string systemExecutablePath()
{
    // The ANSI function, which writes the path in the system's code page; a path that does not
    // fit the largest buffer it takes is not reported.
    std::string path(MAX_PATH, '\0');
    for (;;) {
        const DWORD length =
            GetModuleFileNameA(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0)
            return std::string();
        if (length < path.size()) {
            path.resize(length);
            return path;
        }
        if (path.size() >= 32768)
            return std::string();
        path.resize(path.size() * 2);
    }
}

} // namespace rtl
