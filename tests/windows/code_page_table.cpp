// Writes the program's code-page conversions as a table, one conversion a line, so that two
// systems' tables can be compared line by line:
//   A 81 40 U+3000     code-page bytes into Unicode (U+FFFD: no mapping)
//   U 3000 81 40       a Basic Multilingual Plane character into code-page bytes (3F: none)
// The code-page side is every single byte, then every lead byte with every trail byte from
// 0x40 to 0xFC.

#include "rtl/ansi_string.h"

#include <cstdio>
#include <string>
#include <string_view>
#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

namespace {

void writeBytes(std::string_view bytes)
{
    for (const char byte : bytes)
        std::printf(" %02X", static_cast<unsigned char>(byte));
}

// The code points of well-formed UTF-8, which the conversions always write.
void writeCodePoints(std::string_view utf8)
{
    for (size_t i = 0; i < utf8.size();) {
        const size_t length = rtl::utf8SequenceLength(utf8.substr(i));
        const auto lead = static_cast<unsigned char>(utf8[i]);
        unsigned long code = length == 1   ? lead
                             : length == 2 ? lead & 0x1F
                             : length == 3 ? lead & 0x0F
                                           : lead & 0x07;
        for (size_t k = 1; k < length; ++k)
            code = code << 6 | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        std::printf(" U+%04lX", code);
        i += length;
    }
}

void writeAnsi(const std::string &ansi)
{
    std::printf("A");
    writeBytes(ansi);
    writeCodePoints(rtl::toUtf8(ansi));
    std::printf("\n");
}

std::string utf8Of(unsigned long code)
{
    std::string out;
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | code >> 6);
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | code >> 12);
        out += static_cast<char>(0x80 | (code >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
    return out;
}

} // namespace

int main()
{
#ifdef _WIN32
    _setmode(_fileno(stdout), _O_BINARY);
#endif
    rtl::openCodePage();
    for (int byte = 0; byte < 0x100; ++byte)
        writeAnsi(std::string(1, static_cast<char>(byte)));
    for (int lead = 0; lead < 0x100; ++lead) {
        if (!rtl::isLeadByte(static_cast<unsigned char>(lead)))
            continue;
        for (int trail = 0x40; trail <= 0xFC; ++trail)
            writeAnsi({static_cast<char>(lead), static_cast<char>(trail)});
    }
    // Surrogates are not characters: UTF-8 cannot carry them.
    for (unsigned long code = 0; code < 0x10000; ++code) {
        if (code >= 0xD800 && code <= 0xDFFF)
            continue;
        std::printf("U %04lX", code);
        writeBytes(rtl::toAnsi(utf8Of(code)));
        std::printf("\n");
    }
    return std::fflush(stdout) == 0 ? 0 : 1;
}
