#pragma once

#include <windows.h>

#include <string>
#include <string_view>

namespace forms::win32 {

struct FontRequest {
    std::wstring name;
    BYTE charset = DEFAULT_CHARSET;
    int height = 0; // negative: character height without internal leading
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
};

// The system's number for a character set as a layout names it ("SHIFTJIS_CHARSET");
// DEFAULT_CHARSET for a name it does not know.
BYTE charsetFromName(std::string_view name);

// The font; raises std::runtime_error when the system makes none.
HFONT createLayoutFont(const FontRequest &font);

// The font's actual text height in pixels on the screen: its character cell, internal leading
// included.
int textHeightOf(HFONT font);

// The screen's vertical resolution in pixels per inch.
int screenPixelsPerInch();

} // namespace forms::win32
