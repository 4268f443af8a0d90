// The baseline of the Windows start-up benchmark, and the window the Windows test driver is tried
// against: dentaku's window written directly in Win32, an edit box and seventeen push buttons
// with the stored captions, places, font and tab order, and the dialog keys of IsDialogMessage.
// Nothing else: no layout reader, no application window, no calculator.
#include <windows.h>

namespace {

struct Control {
    const wchar_t *className;
    const wchar_t *caption;
    int left, top, width, height;
};

// In tab order, which is the order of creation.
constexpr Control controls[] = {
    {L"EDIT", L"", 200, 144, 121, 20},   {L"BUTTON", L"1", 256, 232, 75, 25},
    {L"BUTTON", L"2", 176, 232, 75, 25}, {L"BUTTON", L"3", 96, 232, 75, 25},
    {L"BUTTON", L"4", 256, 200, 75, 25}, {L"BUTTON", L"5", 176, 200, 75, 25},
    {L"BUTTON", L"6", 96, 200, 75, 25},  {L"BUTTON", L"7", 256, 168, 75, 25},
    {L"BUTTON", L"8", 176, 168, 75, 25}, {L"BUTTON", L"9", 96, 168, 75, 25},
    {L"BUTTON", L"0", 96, 264, 75, 25},  {L"BUTTON", L"+", 336, 168, 75, 17},
    {L"BUTTON", L"-", 336, 200, 75, 25}, {L"BUTTON", L"*", 336, 232, 75, 25},
    {L"BUTTON", L"/", 336, 264, 75, 25}, {L"BUTTON", L"AC", 176, 264, 75, 25},
    {L"BUTTON", L".", 256, 264, 75, 25}, {L"BUTTON", L"=", 248, 312, 75, 25},
};

LRESULT CALLBACK windowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

} // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int showCommand)
{
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = windowProcedure;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = L"BareWindow";
    RegisterClassW(&windowClass);
    HWND window = CreateWindowExW(0, windowClass.lpszClassName, L"Form1", WS_OVERLAPPEDWINDOW, 206,
                                  174, 696, 480, nullptr, nullptr, instance, nullptr);
    HFONT font = CreateFontW(-12, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, SHIFTJIS_CHARSET,
                             OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                             DEFAULT_PITCH, L"ＭＳ Ｐゴシック");
    for (const Control &control : controls) {
        const bool edit = control.className[0] == L'E';
        HWND child = CreateWindowExW(
            edit ? WS_EX_CLIENTEDGE : 0, control.className, control.caption,
            WS_CHILD | WS_VISIBLE | WS_TABSTOP | (edit ? ES_AUTOHSCROLL : BS_PUSHBUTTON),
            control.left, control.top, control.width, control.height, window, nullptr, instance,
            nullptr);
        SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    }
    ShowWindow(window, showCommand);
    SetFocus(GetWindow(window, GW_CHILD));

    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        if (IsDialogMessageW(window, &message))
            continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    DeleteObject(font);
    return static_cast<int>(message.wParam);
}
