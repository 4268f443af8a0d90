#include "layout_errors.h"

#include "rtl/ansi_string.h"

namespace forms {

EResNotFound::EResNotFound(std::string_view resourceName)
    : rtl::Exception(rtl::toAnsi("レイアウト ") + std::string(resourceName) +
                     rtl::toAnsi(" が見つかりません"))
{
}

EReadError::EReadError(std::string_view resourceName, std::string_view detail)
    : rtl::Exception(rtl::toAnsi("レイアウト ") + std::string(resourceName) +
                     rtl::toAnsi(" を読めません: ") + std::string(detail))
{
}

EClassNotFound::EClassNotFound(std::string_view className)
    : rtl::Exception(rtl::toAnsi("クラス ") + std::string(className) +
                     rtl::toAnsi(" が見つかりません"))
{
}

} // namespace forms
