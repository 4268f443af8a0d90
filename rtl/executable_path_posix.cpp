/*
 * Reads the executable's path from the /proc/self/exe link, and converts it to the code page for
 * executablePath.
 */
#include "executable_path.h"

#include <filesystem>
#include <system_error>

namespace rtl {

std::string systemExecutablePath()
{
    std::error_code error;
    const std::filesystem::path path = std::filesystem::read_symlink("/proc/self/exe", error);
    // A failed read gives an empty path.
    return error ? std::string() : path.native();
}

AnsiString executablePath()
{
    const std::string path = systemExecutablePath();
    // An empty path stays empty and is not converted.
    return path.empty() ? AnsiString() : toAnsi(path);
}

} // namespace rtl
