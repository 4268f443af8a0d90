// Prints, in UTF-8, the application title this program gets from its own executable's path, so
// that a test can copy it to names of its choice and check the title of each.

#include "rtl/application_title.h"
#include "rtl/executable_path.h"

#include <iostream>

int main()
{
    const rtl::AnsiString path = rtl::executablePath();
    if (path.empty()) {
        std::cerr << "print_application_title: the executable's path cannot be read\n";
        return 1;
    }
    std::cout << rtl::toUtf8(rtl::applicationTitle(path, rtl::pathSeparator)) << '\n';
    return std::cout.flush() ? 0 : 1;
}
