#pragma once

#include <cstdint>
#include <span>

namespace forms {

// The program's entry function, defined by the program itself (app/), not by the window layer.
// The layer's start-up code (forms/qt: main; forms/win32: WinMain) resets the floating-point
// unit, makes the application object, calls this, and ends the process with its result. The
// program takes no arguments: the show command of its start is the application object's.
int ProgramEntry();

// One picture of the program icon: `size` × `size` pixels, row by row from the top, each
// 0xAARRGGBB with straight (not premultiplied) alpha.
struct IconPicture {
    int size;
    const std::uint32_t *pixels;
};

// The program icon MAINICON at each of its sizes, defined by the program beside ProgramEntry:
// the Qt layer's start-up code hands it to the application object. The Win32 layer uses the
// icon resource MAINICON instead.
std::span<const IconPicture> ProgramIcon();

} // namespace forms
