#include "icon_match.h"

#include <vector>

namespace {

using Pixels = std::vector<DWORD>;

Pixels pixelsOf(HDC source, int x, int y, int width, int height)
{
    HDC memory = CreateCompatibleDC(source);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    void *bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(memory, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ previous = SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, width, height, source, x, y, SRCCOPY);
    GdiFlush();
    const auto *first = static_cast<const DWORD *>(bits);
    Pixels pixels(first, first + static_cast<size_t>(width) * static_cast<size_t>(height));
    SelectObject(memory, previous);
    DeleteObject(bitmap);
    DeleteDC(memory);
    for (DWORD &pixel : pixels)
        pixel &= 0xFFFFFF;
    return pixels;
}

} // namespace

std::vector<DWORD> drawnIconPixels(HICON icon, int width, int height, COLORREF background)
{
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    HBITMAP canvas = CreateCompatibleBitmap(screen, width, height);
    HGDIOBJ previous = SelectObject(memory, canvas);
    HBRUSH brush = CreateSolidBrush(background);
    RECT all{0, 0, width, height};
    FillRect(memory, &all, brush);
    DeleteObject(brush);
    const bool drawn = DrawIconEx(memory, 0, 0, icon, width, height, 0, nullptr, DI_NORMAL);
    Pixels pixels = drawn ? pixelsOf(memory, 0, 0, width, height) : Pixels{};
    SelectObject(memory, previous);
    DeleteObject(canvas);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    return pixels;
}

std::string shownSystemIcon(HWND iconControl)
{
    RECT r;
    GetWindowRect(iconControl, &r);
    const int width = r.right - r.left, height = r.bottom - r.top;
    if (width <= 0 || height <= 0)
        return "an unknown picture";
    HDC screen = GetDC(nullptr);
    const Pixels shown = pixelsOf(screen, r.left, r.top, width, height);
    ReleaseDC(nullptr, screen);
    // The corner is background in every system icon.
    const DWORD corner = shown.front();
    const COLORREF background = RGB((corner >> 16) & 0xFF, (corner >> 8) & 0xFF, corner & 0xFF);
    const std::pair<LPCWSTR, const char *> icons[] = {{IDI_ERROR, "error"},
                                                      {IDI_WARNING, "warning"},
                                                      {IDI_INFORMATION, "information"},
                                                      {IDI_QUESTION, "question"}};
    for (const auto &[icon, name] : icons)
        if (drawnIconPixels(LoadIconW(nullptr, icon), width, height, background) == shown)
            return name;
    return "an unknown picture";
}
