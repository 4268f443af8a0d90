#pragma once

#include "rtl/ansi_string.h"

#include <QString>
#include <QStringView>

#include <string_view>

namespace forms {

// A QString's own UTF-16 code units, as long as the QString lives.
inline std::u16string_view utf16Of(const QString &text)
{
    return {QStringView(text).utf16(), static_cast<std::size_t>(text.size())};
}

inline QString fromUtf16(std::u16string_view utf16)
{
    return QString::fromUtf16(utf16.data(), static_cast<qsizetype>(utf16.size()));
}

// Between the layer's code-page text and the toolkit's text.
inline QString toQString(const rtl::AnsiString &text)
{
    return fromUtf16(rtl::toUtf16(text));
}

inline rtl::AnsiString toAnsiString(const QString &text)
{
    return rtl::toAnsi(utf16Of(text));
}

} // namespace forms
