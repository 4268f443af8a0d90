/*
 * Builds GDI fonts from layout requests and measures text against the screen. The caller owns each
 * HFONT from createLayoutFont and must delete it.
 */
#include "layout_font.h"

#include <array>
#include <stdexcept>
#include <utility>

namespace forms::win32 {

BYTE charsetFromName(std::string_view name)
{
    static constexpr std::array<std::pair<std::string_view, BYTE>, 6> charsets{{
        {"ANSI_CHARSET", ANSI_CHARSET},
        {"DEFAULT_CHARSET", DEFAULT_CHARSET},
        {"SYMBOL_CHARSET", SYMBOL_CHARSET},
        {"SHIFTJIS_CHARSET", SHIFTJIS_CHARSET},
        {"OEM_CHARSET", OEM_CHARSET},
        {"GB2312_CHARSET", GB2312_CHARSET},
    }};
    // The match is exact and case-sensitive.
    for (const auto &[charsetName, charset] : charsets)
        if (charsetName == name)
            return charset;
    return DEFAULT_CHARSET;
}

HFONT createLayoutFont(const FontRequest &font)
{
    // A width of 0 lets the system choose the width that matches the height. The request's
    // negative or positive height passes through unchanged.
    HFONT created = CreateFontW(font.height, 0, 0, 0, font.bold ? FW_BOLD : FW_NORMAL, font.italic,
                                font.underline, font.strikeOut, font.charset, OUT_DEFAULT_PRECIS,
                                CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE,
                                font.name.c_str());
    if (!created)
        throw std::runtime_error("CreateFontW failed");
    return created;
}

int textHeightOf(HFONT font)
{
    HDC screen = GetDC(nullptr);
    HGDIOBJ previous = SelectObject(screen, font);
    TEXTMETRICW metrics{};
    GetTextMetricsW(screen, &metrics);
    // The previous font is selected back before the DC is released, so the screen DC is returned
    // as it was found.
    SelectObject(screen, previous);
    ReleaseDC(nullptr, screen);
    return static_cast<int>(metrics.tmHeight);
}

int screenPixelsPerInch()
{
    HDC screen = GetDC(nullptr);
    const int pixelsPerInch = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    // Falls back to 96 when GetDeviceCaps gives no positive value.
    return pixelsPerInch > 0 ? pixelsPerInch : 96;
}

} // namespace forms::win32
