#include "decimal_separator_setting.h"

namespace rtl {

char decimalSeparatorFromSetting(const char *point)
{
    // The display holds code-page text: only a single visible ASCII byte means the same there.
    if (point != nullptr && point[0] > 0x20 && point[0] < 0x7F && point[1] == '\0')
        return point[0];
    return '.';
}

} // namespace rtl
