// Prints the system's ANSI code page, so that a test can show which one it ran under.

#include <windows.h>

#include <cstdio>

int main()
{
    std::printf("%u\n", GetACP());
    return 0;
}
