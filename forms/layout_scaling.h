#pragma once

#include "form_layout.h"

#include <functional>

namespace forms {

// a * b / c rounded to the nearest integer, halves away from zero, without overflow on the way.
int mulDiv(int a, int b, int c);

// A layout made at `layout.pixelsPerInch` shown on a screen of `screenPixelsPerInch`: the font
// height follows the ratio of the resolutions, then the controls' places and sizes follow the
// ratio of the font's actual text height, measured by `textHeightOf(fontHeight)`, to the stored
// one. At the design resolution nothing changes and nothing is measured.
void scaleLayout(FormLayout &layout, int screenPixelsPerInch,
                 const std::function<int(int fontHeight)> &textHeightOf);

} // namespace forms
