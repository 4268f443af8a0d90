// Waits until a visible top-level window with the given caption shows, for at most the given
// number of seconds, then asks it to close. Exit code 0 when it showed, 1 when it did not.
//   wait_for_window.exe CAPTION SECONDS
#include <windows.h>

#include <cstdio>
#include <cwchar>

namespace {

struct Search {
    const wchar_t *caption;
    HWND found;
};

BOOL CALLBACK matchVisibleCaption(HWND window, LPARAM parameter)
{
    auto *search = reinterpret_cast<Search *>(parameter);
    wchar_t text[256];
    if (IsWindowVisible(window) && GetWindowTextW(window, text, 256) > 0 &&
        std::wcscmp(text, search->caption) == 0) {
        search->found = window;
        return FALSE;
    }
    return TRUE;
}

} // namespace

int wmain(int argc, wchar_t **argv)
{
    if (argc != 3) {
        std::fputs("usage: wait_for_window CAPTION SECONDS\n", stderr);
        return 2;
    }
    Search search{argv[1], nullptr};
    const ULONGLONG limit = GetTickCount64() + 1000 * std::wcstoull(argv[2], nullptr, 10);
    while (!search.found && GetTickCount64() < limit) {
        EnumWindows(matchVisibleCaption, reinterpret_cast<LPARAM>(&search));
        if (!search.found)
            Sleep(100);
    }
    if (!search.found) {
        std::fprintf(stderr, "no window \"%ls\" within %ls s\n", argv[1], argv[2]);
        return 1;
    }
    std::printf("window \"%ls\" shown\n", argv[1]);
    PostMessageW(search.found, WM_CLOSE, 0, 0);
    return 0;
}
