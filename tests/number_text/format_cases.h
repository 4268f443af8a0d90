#pragma once

#include "rtl/extended.h"

#include <gtest/gtest.h>

#include <initializer_list>

// A value, a name to tell it by in a failure, and the text a formatting function must make of it
// with "." as the decimal separator.
struct FormatCase {
    const char *name;
    rtl::Extended value;
    const char *text;
};

template <auto format> void expectTexts(std::initializer_list<FormatCase> cases)
{
    for (const FormatCase &c : cases)
        EXPECT_EQ(format(c.value, '.'), c.text) << c.name;
}
