#pragma once

#include "rtl/ansi_string.h"

#include <QString>

namespace forms {

// Between the layer's code-page text and the toolkit's text.
inline QString toQString(const rtl::AnsiString &text)
{
    return QString::fromStdString(rtl::toUtf8(text));
}

inline rtl::AnsiString toAnsiString(const QString &text)
{
    return rtl::toAnsi(text.toStdString());
}

} // namespace forms
