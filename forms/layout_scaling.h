#pragma once

#include "form_layout.h"

#include <functional>

namespace forms {

// a * b / c rounded to the nearest integer, halves away from zero, without overflow on the way.
int mulDiv(int a, int b, int c);

struct Size {
    int width = 0;
    int height = 0;
    friend bool operator==(const Size &, const Size &) = default;
};

// The outer size of a form whose controls were scaled by `controlScale` (fitLayout): its
// client area grows by the same ratio, so that every control keeps its place inside it. The
// stored size is the outer window's: its client area is the stored size less `designFrame`, the
// frame the window has at the layout's resolution; `frame` is the one it has now.
Size scaledOuterSize(Size stored, Scale controlScale, Size designFrame, Size frame);

// What a form's window has around it where it opens.
struct WindowRoom {
    Rect workArea;    // of the monitor at the window's stored place, in screen pixels
    Size designFrame; // around the client area at the layout's resolution
    Size frame;       // around it now; {0, 0} while the toolkit cannot tell
};

// The scaling rule: a layout made at `layout.pixelsPerInch` shown on a screen of
// `screenPixelsPerInch`, whose room is `room()`. The font height follows the ratio of the
// resolutions, then the controls' places and sizes follow the ratio of the font's actual text
// height, measured by `textHeightOf(fontHeight)`, to the stored one, and the window's client
// area grows with them (scaledOuterSize). `layout.bounds` becomes the window's outer place and
// size:
// - it keeps the stored place while it lies inside the work area;
// - otherwise it moves left and up just as far as it must, never past the work area's left or
//   top edge (and never right or down);
// - where it is larger than the work area, the font height is taken smaller, step by step
//   towards the stored one, until the controls, following its measured text height, give a
//   window that fits; never below the design scale, and never a font smaller than the stored.
// At the design resolution nothing changes, nothing is measured and `room` is not asked.
void fitLayout(FormLayout &layout, int screenPixelsPerInch,
               const std::function<int(int fontHeight)> &textHeightOf,
               const std::function<WindowRoom()> &room);

} // namespace forms
