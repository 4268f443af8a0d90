#include "layout_scaling.h"

#include <cstdint>

namespace forms {

int mulDiv(int a, int b, int c)
{
    std::int64_t product = std::int64_t(a) * b;
    std::int64_t half = (c < 0 ? -std::int64_t(c) : std::int64_t(c)) / 2;
    bool negative = (product < 0) != (c < 0);
    std::int64_t magnitude = ((product < 0 ? -product : product) + half) / (c < 0 ? -c : c);
    return static_cast<int>(negative ? -magnitude : magnitude);
}

void scaleLayout(FormLayout &layout, int screenPixelsPerInch,
                 const std::function<int(int fontHeight)> &textHeightOf)
{
    if (screenPixelsPerInch == layout.pixelsPerInch)
        return;
    layout.font.height = mulDiv(layout.font.height, screenPixelsPerInch, layout.pixelsPerInch);
    const int textHeight = textHeightOf(layout.font.height);
    auto scale = [&](int v) { return mulDiv(v, textHeight, layout.textHeight); };
    for (ControlLayout &control : layout.controls) {
        const Rect b = control.bounds;
        control.bounds = {scale(b.left), scale(b.top), scale(b.width), scale(b.height)};
    }
    layout.pixelsPerInch = screenPixelsPerInch;
    layout.textHeight = textHeight;
}

} // namespace forms
