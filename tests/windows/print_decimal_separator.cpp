// Prints the decimal separator the user's settings give the program.

#include "rtl/decimal_separator_setting.h"

#include <iostream>

int main()
{
    std::cout << rtl::decimalSeparatorFromSettings() << '\n';
    return std::cout.flush() ? 0 : 1;
}
