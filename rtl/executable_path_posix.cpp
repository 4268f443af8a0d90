#include "executable_path.h"

#include <filesystem>
#include <system_error>

namespace rtl {

AnsiString executablePath()
{
    std::error_code error;
    const std::filesystem::path path = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? AnsiString() : toAnsi(path.native());
}

} // namespace rtl
