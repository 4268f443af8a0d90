// dentaku-replay: runs key sequences on the calculator without a window, one scenario per line
// of standard input, one JSON answer per line of standard output.
//
//   dentaku-replay [--decimal-separator C]

#include "scenario.h"

#include "rtl/decimal_separator_setting.h"
#include "rtl/extended.h"

#include <cstring>
#include <iostream>
#include <string>

int main(int argc, char **argv)
{
    rtl::resetFloatingPointUnit();
    char separator = rtl::decimalSeparatorFromSettings();
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--decimal-separator") == 0 && i + 1 < argc) {
            // Taken as the user's setting would be: longer than one byte means ".".
            separator = rtl::decimalSeparatorFromSetting(argv[++i]);
        } else {
            std::cerr << "usage: dentaku-replay [--decimal-separator C]\n"
                         "  C is the decimal separator the number formats write and read\n";
            return 2;
        }
    }

    std::ios::sync_with_stdio(false);
    std::string line;
    while (std::getline(std::cin, line)) {
        std::cout << replay::runScenario(line, separator) << '\n';
        if (!std::cout)
            break;
    }
    std::cout.flush();
    if (std::cin.bad() || !std::cout) {
        std::cerr << "dentaku-replay: input or output failed\n";
        return 1;
    }
    return 0;
}
