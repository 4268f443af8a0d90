// The conversions between the code page and UTF-8 on POSIX systems: glibc's iconv.

#include "ansi_string.h"

#include "utf16.h"

#include <algorithm>
#include <cerrno>
#include <iconv.h>
#include <stdexcept>

namespace rtl {
namespace {

// glibc's converter named after the Windows code page has Microsoft's table (0x5C is the
// backslash); its SHIFT_JIS does not.
const std::string &codePageName()
{
    static const std::string name = "CP" + std::to_string(ansiCodePage);
    return name;
}

class Converter {
public:
    Converter(const char *to, const char *from)
        : handle_(iconv_open(to, from))
    {
        if (handle_ == reinterpret_cast<iconv_t>(-1))
            throw std::runtime_error(std::string("iconv cannot convert from ") + from + " to " +
                                     to);
    }
    ~Converter() { iconv_close(handle_); }
    Converter(const Converter &) = delete;
    Converter &operator=(const Converter &) = delete;

    // Converts the whole input; each sequence that cannot be converted is skipped by
    // skipLength() and replaced by `replacement`.
    template <typename SkipLength>
    std::string convert(std::string_view in, std::string_view replacement, SkipLength skipLength)
    {
        std::string out;
        out.reserve(in.size() * 2);
        iconv(handle_, nullptr, nullptr, nullptr, nullptr);
        char *src = const_cast<char *>(in.data());
        size_t srcLeft = in.size();
        char buffer[256];
        while (srcLeft > 0) {
            char *dst = buffer;
            size_t dstLeft = sizeof buffer;
            size_t rc = iconv(handle_, &src, &srcLeft, &dst, &dstLeft);
            out.append(buffer, dst);
            if (rc != static_cast<size_t>(-1))
                continue;
            if (errno == E2BIG)
                continue;
            // EILSEQ: no mapping or malformed; EINVAL: cut short at the end.
            size_t skip = std::min(srcLeft, skipLength(std::string_view(src, srcLeft)));
            src += skip;
            srcLeft -= skip;
            out.append(replacement);
        }
        return out;
    }

private:
    iconv_t handle_;
};

Converter &toAnsiConverter()
{
    thread_local Converter converter(codePageName().c_str(), "UTF-8");
    return converter;
}

Converter &toUtf8Converter()
{
    thread_local Converter converter("UTF-8", codePageName().c_str());
    return converter;
}

} // namespace

void openCodePage()
{
    toAnsiConverter();
    toUtf8Converter();
}

AnsiString toAnsi(std::string_view utf8)
{
    return toAnsiConverter().convert(utf8, "?", utf8SequenceLength);
}

// UTF-16 goes through UTF-8, the converters' own side.
AnsiString toAnsi(std::u16string_view utf16)
{
    return toAnsi(utf8FromUtf16(utf16));
}

std::string toUtf8(std::string_view ansi)
{
    return toUtf8Converter().convert(ansi, "\xEF\xBF\xBD", characterLength);
}

std::u16string toUtf16(std::string_view ansi)
{
    return utf16FromUtf8(toUtf8(ansi));
}

} // namespace rtl
