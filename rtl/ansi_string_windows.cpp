// The conversions between the code page and UTF-8 on Windows: the system's own code page 932,
// one character at a time, so that what cannot be converted is replaced exactly as on POSIX
// systems (one "?" or U+FFFD for each character the lead-byte and UTF-8 rules delimit).

#include "ansi_string.h"

#include <windows.h>

#include <stdexcept>

namespace rtl {
namespace {

constexpr UINT codePage = 932;

// The code point of one UTF-8 sequence as utf8SequenceLength delimits it, or -1 when it is not
// a well-formed character: a stray byte, an overlong form, a surrogate, beyond U+10FFFF.
long codePointOf(std::string_view sequence)
{
    const auto lead = static_cast<unsigned char>(sequence[0]);
    if (sequence.size() == 1)
        return lead < 0x80 ? lead : -1;
    const unsigned char leadMask = sequence.size() == 2 ? 0x1F : sequence.size() == 3 ? 0x0F : 0x07;
    long code = lead & leadMask;
    for (size_t i = 1; i < sequence.size(); ++i)
        code = code << 6 | (static_cast<unsigned char>(sequence[i]) & 0x3F);
    constexpr long smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (lead >= 0xF8 || code < smallest[sequence.size()] || code > 0x10FFFF ||
        (code >= 0xD800 && code <= 0xDFFF))
        return -1;
    return code;
}

void appendUtf8(std::string &out, unsigned long code)
{
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | code >> 6);
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | code >> 12);
        out += static_cast<char>(0x80 | (code >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | code >> 18);
        out += static_cast<char>(0x80 | (code >> 12 & 0x3F));
        out += static_cast<char>(0x80 | (code >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

} // namespace

void openCodePage()
{
    if (!IsValidCodePage(codePage))
        throw std::runtime_error("Windows cannot convert code page 932");
}

AnsiString toAnsi(std::string_view utf8)
{
    AnsiString out;
    out.reserve(utf8.size());
    for (size_t i = 0, length = 0; i < utf8.size(); i += length) {
        length = utf8SequenceLength(utf8.substr(i));
        const long code = codePointOf(utf8.substr(i, length));
        // The code page holds no character beyond the Basic Multilingual Plane.
        if (code < 0 || code > 0xFFFF) {
            out += '?';
            continue;
        }
        const wchar_t wide = static_cast<wchar_t>(code);
        char bytes[2];
        BOOL usedDefault = FALSE;
        // No best fit: a character without its own code becomes "?", never a look-alike.
        const int written = WideCharToMultiByte(codePage, WC_NO_BEST_FIT_CHARS, &wide, 1, bytes,
                                                sizeof bytes, "?", &usedDefault);
        if (written <= 0 || usedDefault)
            out += '?';
        else
            out.append(bytes, static_cast<size_t>(written));
    }
    return out;
}

std::string toUtf8(std::string_view ansi)
{
    std::string out;
    out.reserve(ansi.size() * 2);
    for (size_t i = 0, length = 0; i < ansi.size(); i += length) {
        length = characterLength(ansi.substr(i));
        wchar_t wide[2];
        const int written = MultiByteToWideChar(codePage, MB_ERR_INVALID_CHARS, ansi.data() + i,
                                                static_cast<int>(length), wide, 2);
        if (written != 1) {
            appendUtf8(out, 0xFFFD);
            continue;
        }
        appendUtf8(out, static_cast<unsigned long>(wide[0]));
    }
    return out;
}

} // namespace rtl
