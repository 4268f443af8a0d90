#include "application_title_from_executable.h"

#include "rtl/application_title.h"
#include "rtl/executable_path.h"

#include <filesystem>
#include <system_error>

namespace forms {

std::string executablePath()
{
    std::error_code error;
    std::filesystem::path path = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::string() : path.native();
}

rtl::AnsiString applicationTitleFromExecutable()
{
    return rtl::applicationTitle(rtl::executablePath(), rtl::pathSeparator);
}

} // namespace forms
