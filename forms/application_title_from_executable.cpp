#include "application_title_from_executable.h"

#include "rtl/application_title.h"

#include <filesystem>
#include <system_error>

namespace forms {

rtl::AnsiString applicationTitleFromExecutable()
{
    std::error_code error;
    std::filesystem::path path = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error)
        return {};
    return rtl::applicationTitle(rtl::toAnsi(path.native()), '/');
}

} // namespace forms
