// The scaling rule: the font follows the screen's resolution, the controls the font's actual
// text height, the window the room the screen has; and the rounding division it is made of.
#include "forms/form_layout.h"
#include "forms/layout_scaling.h"
#include "stored_layouts.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <optional>
#include <ostream>
#include <vector>

TEST(MulDiv, RoundsHalvesAwayFromZeroWithoutOverflow)
{
    struct Case {
        int a, b, c, result;
    } cases[] = {
        {12, 144, 96, 18},
        {17, 18, 12, 26}, // 25.5
        {-12, 144, 96, -18},
        {-17, 18, 12, -26},
        {17, -18, 12, -26},
        {17, 18, -12, -26},
        {-17, -18, 12, 26},
        {10, 1, 4, 3}, // 2.5
        {10, 1, 3, 3},
        {11, 1, 3, 4},
        {0, 5, 7, 0},
        {INT_MAX, INT_MAX, INT_MAX, INT_MAX},
        {INT_MIN, 2, 4, INT_MIN / 2},
        {1 << 20, 1 << 20, 1 << 12, 1 << 28},
    };
    for (const Case &c : cases)
        EXPECT_EQ(forms::mulDiv(c.a, c.b, c.c), c.result) << c.a << " * " << c.b << " / " << c.c;
}

namespace forms {
void PrintTo(const Size &size, std::ostream *out)
{
    *out << size.width << " x " << size.height;
}
void PrintTo(const Rect &rect, std::ostream *out)
{
    *out << rect.left << ", " << rect.top << ", " << rect.width << " x " << rect.height;
}
void PrintTo(const Scale &scale, std::ostream *out)
{
    *out << scale.numerator << " / " << scale.denominator;
}
} // namespace forms

namespace {

// Room enough for any window here: a screen of 1920 x 1200 with the frame `frame`.
forms::WindowRoom roomEnough(forms::Size designFrame = {16, 31}, forms::Size frame = {16, 31})
{
    return {{0, 0, 1920, 1200}, designFrame, frame};
}

} // namespace

TEST(FitLayout, FollowsTheResolutionAndTheFontsTextHeight)
{
    struct Case {
        const char *name;
        int dpi, textHeight, fontHeight;
        forms::Rect plusKey;
    } cases[] = {
        {"design resolution", 96, 0, -12, {336, 168, 75, 17}},
        {"144 dpi", 144, 18, -18, {504, 252, 113, 26}},
        {"120 dpi", 120, 15, -15, {420, 210, 94, 21}},
        {"font taller than the ratio", 120, 16, -15, {448, 224, 100, 23}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        forms::FormLayout layout = forms::parseFormLayout(storedForm1Layout, "TFORM1");
        std::optional<int> measured;
        bool roomAsked = false;
        forms::fitLayout(
            layout, c.dpi,
            [&](int height) {
                measured = height;
                return c.textHeight;
            },
            [&] {
                roomAsked = true;
                return roomEnough();
            });
        // At the design resolution nothing is measured, nor is the screen asked.
        EXPECT_EQ(measured.has_value(), c.dpi != 96);
        EXPECT_EQ(roomAsked, c.dpi != 96);
        if (measured) {
            EXPECT_EQ(*measured, c.fontHeight);
        }
        EXPECT_EQ(layout.font.height, c.fontHeight);
        ASSERT_EQ(layout.controls.at(11).name, "Button11");
        EXPECT_EQ(layout.controls.at(11).bounds, c.plusKey);
        // With room enough the window keeps its stored place.
        EXPECT_EQ(layout.bounds.left, 206);
        EXPECT_EQ(layout.bounds.top, 174);
    }
}

TEST(FitLayout, TheClientAreaGrowsWithTheControls)
{
    struct Case {
        const char *name;
        int dpi, textHeight;
        forms::Size designFrame, frame, outer;
    } cases[] = {
        // 680 x 449 of client area at the design resolution, inside a frame of 16 x 31.
        {"design resolution", 96, 0, {16, 31}, {16, 31}, {696, 480}},
        {"144 dpi, the frame as it was", 144, 18, {16, 31}, {16, 31}, {1036, 705}},
        {"144 dpi, a wider frame", 144, 18, {16, 31}, {22, 44}, {1042, 718}},
        {"120 dpi, a font taller than the ratio", 120, 16, {16, 31}, {18, 36}, {925, 635}},
        // The design scale at another resolution: the client area is the stored one, in the
        // frame the window has now.
        {"120 dpi, a font no taller", 120, 12, {16, 31}, {18, 36}, {698, 485}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        forms::FormLayout layout = forms::parseFormLayout(storedForm1Layout, "TFORM1");
        forms::fitLayout(
            layout, c.dpi, [&](int) { return c.textHeight; },
            [&] { return roomEnough(c.designFrame, c.frame); });
        const forms::Size outer{layout.bounds.width, layout.bounds.height};
        EXPECT_EQ(outer, c.outer);
        // Every control lies inside the client area.
        for (const forms::ControlLayout &control : layout.controls) {
            EXPECT_LE(control.bounds.left + control.bounds.width, outer.width - c.frame.width)
                << control.name;
            EXPECT_LE(control.bounds.top + control.bounds.height, outer.height - c.frame.height)
                << control.name;
        }
    }
}

// A font whose text height is its height and one more, as the program's font measures on Linux.
int oneTaller(int fontHeight)
{
    return std::abs(fontHeight) + 1;
}

// A font whose text height is its height, as a font without internal leading measures.
int asTall(int fontHeight)
{
    return std::abs(fontHeight);
}

// A font whose text height falls below the stored 12 pixels at 13 pixels and below.
int fallingShort(int fontHeight)
{
    return std::abs(fontHeight) <= 13 ? 11 : std::abs(fontHeight);
}

TEST(FitLayout, KeepsTheWindowInsideTheWorkArea)
{
    // The frames a window manager draws (the same at any resolution), and a Windows-like frame
    // that grows with the resolution.
    constexpr forms::Size managerFrame{2, 25}, designFrame{16, 39}, frameAt240{40, 90};
    // What the screen gives, and what the window must take.
    struct Screen {
        int dpi;
        int (*textHeightOf)(int fontHeight);
        forms::WindowRoom room;
    };
    struct Window {
        int fontHeight;
        forms::Scale controlScale;
        forms::Rect outer;
        bool inside; // the work area
    };
    struct Case {
        const char *name;
        Screen screen;
        Window window;
    } cases[] = {
        {"design resolution on a small screen: as stored, nothing moved",
         {96, oneTaller, {{0, 0, 640, 480}, managerFrame, managerFrame}},
         {-12, {1, 1}, {206, 174, 696, 480}, false}},
        {"144 dpi on 1920 x 1200: at its stored place",
         {144, oneTaller, {{0, 0, 1920, 1200}, managerFrame, managerFrame}},
         {-18, {19, 12}, {206, 174, 1101, 745}, true}},
        {"120 dpi on 1024 x 768: moved left and up to the edges, as large",
         {120, oneTaller, {{0, 0, 1024, 768}, managerFrame, managerFrame}},
         {-15, {16, 12}, {97, 136, 927, 632}, true}},
        {"120 dpi, a panel at the right and a taskbar at the bottom",
         {120, oneTaller, {{0, 0, 964, 728}, managerFrame, managerFrame}},
         {-15, {16, 12}, {37, 96, 927, 632}, true}},
        {"120 dpi, a panel at the left and one at the top: a smaller font, moved left only",
         {120, oneTaller, {{100, 50, 924, 718}, managerFrame, managerFrame}},
         {-14, {15, 12}, {154, 174, 870, 594}, true}},
        {"240 dpi on 1280 x 1024: the largest font that fits",
         {240, oneTaller, {{0, 0, 1280, 1024}, managerFrame, managerFrame}},
         {-21, {22, 12}, {6, 165, 1274, 859}, true}},
        {"240 dpi on 1280 x 1024, a frame that grows with the resolution",
         {240, asTall, {{0, 0, 1280, 1024}, designFrame, frameAt240}},
         {-21, {21, 12}, {50, 162, 1230, 862}, true}},
        {"a work area that starts right of the stored place: not moved right",
         {144, oneTaller, {{300, 0, 1620, 1200}, managerFrame, managerFrame}},
         {-18, {19, 12}, {206, 174, 1101, 745}, false}},
        {"too large even with the stored font: at the work area's corner",
         {120, oneTaller, {{0, 0, 640, 480}, managerFrame, managerFrame}},
         {-12, {13, 12}, {0, 0, 754, 518}, false}},
        {"a smaller font falling short of the stored text height: the design scale",
         {144, fallingShort, {{0, 0, 640, 480}, designFrame, frameAt240}},
         {-13, {12, 12}, {0, 0, 720, 531}, false}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        forms::FormLayout layout = forms::parseFormLayout(storedForm1Layout, "TFORM1");
        std::vector<int> measured;
        forms::fitLayout(
            layout, c.screen.dpi,
            [&](int height) {
                measured.push_back(height);
                return c.screen.textHeightOf(height);
            },
            [&] { return c.screen.room; });
        EXPECT_EQ(layout.font.height, c.window.fontHeight);
        EXPECT_EQ(layout.controlScale, c.window.controlScale);
        EXPECT_EQ(layout.bounds, c.window.outer);
        // Each font height is measured once, from the resolution's down to the one taken.
        if (c.screen.dpi != 96) {
            ASSERT_FALSE(measured.empty());
            EXPECT_EQ(measured.front(), forms::mulDiv(-12, c.screen.dpi, 96));
            EXPECT_EQ(measured.back(), c.window.fontHeight);
            EXPECT_EQ(measured.size(), size_t(measured.back() - measured.front() + 1));
        } else {
            EXPECT_TRUE(measured.empty());
        }
        // The window lies inside the work area or not, as the case says, and its client area
        // holds every control at the scale its font gives.
        const forms::Rect &area = c.screen.room.workArea;
        const forms::Rect &outer = layout.bounds;
        EXPECT_EQ(outer.left >= area.left && outer.top >= area.top &&
                      outer.left + outer.width <= area.left + area.width &&
                      outer.top + outer.height <= area.top + area.height,
                  c.window.inside);
        for (const forms::ControlLayout &control : layout.controls) {
            EXPECT_LE(control.bounds.left + control.bounds.width,
                      outer.width - c.screen.room.frame.width)
                << control.name;
            EXPECT_LE(control.bounds.top + control.bounds.height,
                      outer.height - c.screen.room.frame.height)
                << control.name;
        }
    }
}
