#include "layout_scaling.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace forms {
namespace {

// The stored layout's font taken `fontHeight` high for `screenPixelsPerInch`, and its controls
// scaled by `controlScale`; `textHeight` is that font's measured text height.
void applyScale(FormLayout &layout, int screenPixelsPerInch, int fontHeight, int textHeight,
                Scale controlScale)
{
    auto scale = [&](int v) { return mulDiv(v, controlScale.numerator, controlScale.denominator); };
    for (ControlLayout &control : layout.controls) {
        const Rect b = control.bounds;
        control.bounds = {scale(b.left), scale(b.top), scale(b.width), scale(b.height)};
    }
    layout.font.height = fontHeight;
    layout.controlScale = controlScale;
    layout.pixelsPerInch = screenPixelsPerInch;
    layout.textHeight = textHeight;
}

bool fitsIn(Size size, const Rect &area)
{
    return size.width <= area.width && size.height <= area.height;
}

// Where an edge `length` long that starts at `stored` goes on an area from `areaStart`,
// `areaLength` long: where it is, unless it then ends past the area; then as far back as it must,
// but not past the area's start.
int placedEdge(int stored, int length, int areaStart, int areaLength)
{
    return std::min(stored, std::max(areaStart, areaStart + areaLength - length));
}

} // namespace

int mulDiv(int a, int b, int c)
{
    std::int64_t product = std::int64_t(a) * b;
    std::int64_t half = (c < 0 ? -std::int64_t(c) : std::int64_t(c)) / 2;
    bool negative = (product < 0) != (c < 0);
    std::int64_t magnitude = ((product < 0 ? -product : product) + half) / (c < 0 ? -c : c);
    return static_cast<int>(negative ? -magnitude : magnitude);
}

Size scaledOuterSize(Size stored, Scale controlScale, Size designFrame, Size frame)
{
    auto outer = [&](int storedEdge, int designEdge, int edge) {
        return mulDiv(storedEdge - designEdge, controlScale.numerator, controlScale.denominator) +
               edge;
    };
    return {outer(stored.width, designFrame.width, frame.width),
            outer(stored.height, designFrame.height, frame.height)};
}

void fitLayout(FormLayout &layout, int screenPixelsPerInch,
               const std::function<int(int fontHeight)> &textHeightOf,
               const std::function<WindowRoom()> &room)
{
    if (screenPixelsPerInch == layout.pixelsPerInch)
        return;
    const WindowRoom around = room();
    const Rect stored = layout.bounds;
    auto outerSize = [&](Scale controlScale) {
        return scaledOuterSize({stored.width, stored.height}, controlScale, around.designFrame,
                               around.frame);
    };
    const int storedFontHeight = layout.font.height;
    const int storedTextHeight = layout.textHeight;
    int fontHeight = mulDiv(storedFontHeight, screenPixelsPerInch, layout.pixelsPerInch);
    int textHeight = textHeightOf(fontHeight);
    Scale controlScale{textHeight, storedTextHeight};
    // A font height's sign says what it measures; a smaller font is one nearer zero.
    const int smaller = fontHeight < 0 ? 1 : -1;
    while (!fitsIn(outerSize(controlScale), around.workArea) &&
           std::abs(fontHeight) > std::abs(storedFontHeight) &&
           controlScale.numerator > controlScale.denominator) {
        fontHeight += smaller;
        textHeight = textHeightOf(fontHeight);
        controlScale = {std::max(textHeight, storedTextHeight), storedTextHeight};
    }
    applyScale(layout, screenPixelsPerInch, fontHeight, textHeight, controlScale);
    const Size outer = outerSize(controlScale);
    const Rect &area = around.workArea;
    layout.bounds = {placedEdge(stored.left, outer.width, area.left, area.width),
                     placedEdge(stored.top, outer.height, area.top, area.height), outer.width,
                     outer.height};
}

} // namespace forms
