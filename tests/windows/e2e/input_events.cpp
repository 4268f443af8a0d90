#include "input_events.h"

#include <cctype>
#include <cstdlib>
#include <map>
#include <vector>

namespace {

INPUT keyInput(WORD virtualKey, bool up)
{
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = virtualKey;
    input.ki.wScan = static_cast<WORD>(MapVirtualKeyW(virtualKey, MAPVK_VK_TO_VSC));
    switch (virtualKey) {
    case VK_LEFT:
    case VK_RIGHT:
    case VK_UP:
    case VK_DOWN:
    case VK_HOME:
    case VK_END:
    case VK_DELETE:
    case VK_INSERT:
        input.ki.dwFlags |= KEYEVENTF_EXTENDEDKEY;
        break;
    default:
        break;
    }
    if (up)
        input.ki.dwFlags |= KEYEVENTF_KEYUP;
    return input;
}

// The key of a character on the current layout, with the modifiers it needs.
struct LayoutKey {
    WORD virtualKey = 0;
    bool shift = false, ctrl = false, alt = false;
};

bool keyOfCharacter(wchar_t character, LayoutKey &key)
{
    const SHORT scan = VkKeyScanW(character);
    if (scan == -1)
        return false;
    key.virtualKey = LOBYTE(scan);
    key.shift = (HIBYTE(scan) & 1) != 0;
    key.ctrl = (HIBYTE(scan) & 2) != 0;
    key.alt = (HIBYTE(scan) & 4) != 0;
    return true;
}

void press(const LayoutKey &key)
{
    pressVirtualKey(key.virtualKey, key.shift, key.ctrl, key.alt);
}

} // namespace

void pressVirtualKey(WORD virtualKey, bool shift, bool control, bool alt)
{
    std::vector<INPUT> inputs;
    const std::pair<bool, WORD> modifiers[] = {
        {control, VK_CONTROL}, {alt, VK_MENU}, {shift, VK_SHIFT}};
    for (const auto &[held, modifier] : modifiers)
        if (held)
            inputs.push_back(keyInput(modifier, false));
    inputs.push_back(keyInput(virtualKey, false));
    inputs.push_back(keyInput(virtualKey, true));
    for (auto it = std::rbegin(modifiers); it != std::rend(modifiers); ++it)
        if (it->first)
            inputs.push_back(keyInput(it->second, true));
    SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

bool pressNamedKey(const std::string &name)
{
    static const std::map<std::string, WORD> namedKeys = {
        {"Tab", VK_TAB},   {"Return", VK_RETURN},  {"Escape", VK_ESCAPE}, {"Right", VK_RIGHT},
        {"Left", VK_LEFT}, {"Up", VK_UP},          {"Down", VK_DOWN},     {"Home", VK_HOME},
        {"End", VK_END},   {"BackSpace", VK_BACK}, {"Delete", VK_DELETE}, {"space", VK_SPACE},
        {"F4", VK_F4},
    };
    static const std::map<std::string, wchar_t> namedCharacters = {
        {"plus", L'+'},   {"minus", L'-'}, {"asterisk", L'*'}, {"slash", L'/'},
        {"period", L'.'}, {"equal", L'='}, {"comma", L','},    {"backslash", L'\\'},
    };
    LayoutKey key;
    std::string rest = name;
    for (;;) {
        if (rest.rfind("shift+", 0) == 0) {
            key.shift = true;
            rest.erase(0, 6);
        } else if (rest.rfind("ctrl+", 0) == 0) {
            key.ctrl = true;
            rest.erase(0, 5);
        } else if (rest.rfind("alt+", 0) == 0) {
            key.alt = true;
            rest.erase(0, 4);
        } else {
            break;
        }
    }
    wchar_t character = 0;
    if (const auto named = namedKeys.find(rest); named != namedKeys.end()) {
        key.virtualKey = named->second;
    } else if (const auto symbol = namedCharacters.find(rest); symbol != namedCharacters.end()) {
        character = symbol->second;
    } else if (rest.size() == 1 && std::isprint(static_cast<unsigned char>(rest[0]))) {
        character = static_cast<wchar_t>(rest[0]);
    } else {
        return false;
    }
    if (character != 0) {
        LayoutKey layout;
        if (!keyOfCharacter(character, layout))
            return false;
        key.virtualKey = layout.virtualKey;
        key.shift = key.shift || layout.shift;
        key.ctrl = key.ctrl || layout.ctrl;
        key.alt = key.alt || layout.alt;
    }
    press(key);
    return true;
}

void typeWideText(std::wstring_view text)
{
    for (const wchar_t c : text) {
        LayoutKey key;
        if (c < 0x80 && keyOfCharacter(c, key)) {
            press(key);
            continue;
        }
        // A character the layout has no key for comes as the system's packet of one unit.
        INPUT inputs[2]{};
        for (int i = 0; i < 2; ++i) {
            inputs[i].type = INPUT_KEYBOARD;
            inputs[i].ki.wScan = static_cast<WORD>(c);
            inputs[i].ki.dwFlags = KEYEVENTF_UNICODE | (i == 1 ? KEYEVENTF_KEYUP : 0);
        }
        SendInput(2, inputs, sizeof(INPUT));
    }
}

void typeText(const std::string &text)
{
    std::wstring wide;
    for (const unsigned char c : text)
        wide += static_cast<wchar_t>(c);
    typeWideText(wide);
}

void clickAt(POINT screenPoint)
{
    // Two clicks at one place within the double-click time are a double click, which is not what
    // the steps mean: a click near the last one and soon after it moves aside.
    static POINT lastPoint{-1000, -1000};
    static ULONGLONG lastTime = 0;
    const int nearX = GetSystemMetrics(SM_CXDOUBLECLK), nearY = GetSystemMetrics(SM_CYDOUBLECLK);
    if (GetTickCount64() - lastTime <= GetDoubleClickTime() &&
        std::abs(screenPoint.x - lastPoint.x) <= nearX &&
        std::abs(screenPoint.y - lastPoint.y) <= nearY)
        screenPoint.x += lastPoint.x <= screenPoint.x ? -2 * nearX : 2 * nearX;
    // The place goes with the buttons, in the same input: a button sent after SetCursorPos alone
    // has been seen to press where the pointer was before (Wine, in quick clicks).
    SetCursorPos(screenPoint.x, screenPoint.y);
    const int width = GetSystemMetrics(SM_CXSCREEN), height = GetSystemMetrics(SM_CYSCREEN);
    const LONG x = MulDiv(screenPoint.x, 65535, width - 1),
               y = MulDiv(screenPoint.y, 65535, height - 1);
    INPUT inputs[3]{};
    const DWORD buttons[3] = {0, MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP};
    for (int i = 0; i < 3; ++i) {
        inputs[i].type = INPUT_MOUSE;
        inputs[i].mi.dx = x;
        inputs[i].mi.dy = y;
        inputs[i].mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE | buttons[i];
    }
    SendInput(3, inputs, sizeof(INPUT));
    lastPoint = screenPoint;
    lastTime = GetTickCount64();
}
