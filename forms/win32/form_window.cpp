#include "form_window.h"

#include "display_edit.h"
#include "error_path.h"
#include "forms/dialog_keys.h"
#include "key_button.h"

#include <algorithm>
#include <stdexcept>

namespace forms::win32 {
namespace {

constexpr int firstControlId = 100;

std::vector<FormWindow *> liveForms;

HINSTANCE instance()
{
    return GetModuleHandleW(nullptr);
}

DialogKey dialogKeyOf(WPARAM virtualKey)
{
    switch (virtualKey) {
    case VK_TAB:
        return DialogKey::Tab;
    case VK_RETURN:
        return DialogKey::Enter;
    case VK_ESCAPE:
        return DialogKey::Escape;
    case VK_LEFT:
        return DialogKey::Left;
    case VK_RIGHT:
        return DialogKey::Right;
    case VK_UP:
        return DialogKey::Up;
    case VK_DOWN:
        return DialogKey::Down;
    default:
        return DialogKey::Other;
    }
}

bool held(int virtualKey)
{
    return GetKeyState(virtualKey) < 0;
}

} // namespace

FormWindow::FormWindow(HWND owner, const std::wstring &className, HICON icon, HICON smallIcon,
                       Events events)
    : background_(GetSysColorBrush(COLOR_BTNFACE))
    , events_(std::move(events))
{
    WNDCLASSEXW windowClass{};
    if (!GetClassInfoExW(instance(), className.c_str(), &windowClass)) {
        windowClass.cbSize = sizeof windowClass;
        // No CS_HREDRAW or CS_VREDRAW: a resize repaints only what it uncovers.
        windowClass.lpfnWndProc = procedure;
        windowClass.hInstance = instance();
        windowClass.hIcon = icon;
        windowClass.hIconSm = smallIcon;
        windowClass.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512)); // IDC_ARROW
        windowClass.lpszClassName = className.c_str();
        if (!RegisterClassExW(&windowClass))
            throw std::runtime_error("RegisterClassExW failed for a form");
    }
    window_ = CreateWindowExW(0, className.c_str(), L"", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN,
                              CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, owner,
                              nullptr, instance(), this);
    if (!window_)
        throw std::runtime_error("CreateWindowExW failed for a form");
    liveForms.push_back(this);
}

FormWindow::~FormWindow()
{
    std::erase(liveForms, this);
    SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
    DestroyWindow(window_);
    if (font_)
        DeleteObject(font_);
}

void FormWindow::setBackground(int systemColour)
{
    background_ = GetSysColorBrush(systemColour);
    InvalidateRect(window_, nullptr, TRUE);
}

void FormWindow::setFont(HFONT font)
{
    const HFONT previous = font_;
    font_ = font;
    for (const Control &control : controls_)
        SendMessageW(control.window, WM_SETFONT, reinterpret_cast<WPARAM>(font_), TRUE);
    if (previous)
        DeleteObject(previous);
}

HWND FormWindow::addControl(ControlKind kind)
{
    const bool edit = kind == ControlKind::Edit;
    const DWORD style =
        WS_CHILD | WS_VISIBLE | WS_TABSTOP | (edit ? DWORD(ES_AUTOHSCROLL) : DWORD(BS_PUSHBUTTON));
    const int id = firstControlId + static_cast<int>(controls_.size());
    HWND control = CreateWindowExW(
        edit ? WS_EX_CLIENTEDGE : 0, edit ? L"EDIT" : L"BUTTON", L"", style, 0, 0, 0, 0, window_,
        reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), instance(), nullptr);
    if (!control)
        throw std::runtime_error("CreateWindowExW failed for a control");
    if (font_)
        SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);
    if (edit)
        makeDisplay(control);
    else
        makeKey(control);
    controls_.push_back({control, kind});
    tabOrder_.push_back(control);
    return control;
}

void FormWindow::removeControl(HWND control)
{
    std::erase_if(controls_, [&](const Control &c) { return c.window == control; });
    std::erase(tabOrder_, control);
    if (lastFocus_ == control)
        lastFocus_ = nullptr;
}

void FormWindow::setTabOrder(const std::vector<HWND> &controls)
{
    tabOrder_.clear();
    for (HWND control : controls) {
        if (!find(control))
            continue;
        tabOrder_.push_back(control);
        SetWindowPos(control, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    }
}

const FormWindow::Control *FormWindow::find(HWND window) const
{
    const auto found = std::find_if(controls_.begin(), controls_.end(),
                                    [&](const Control &c) { return c.window == window; });
    return found == controls_.end() ? nullptr : &*found;
}

LRESULT CALLBACK FormWindow::procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCCREATE) {
        const auto *create = reinterpret_cast<const CREATESTRUCTW *>(lParam);
        SetWindowLongPtrW(window, GWLP_USERDATA,
                          reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    }
    auto *form = reinterpret_cast<FormWindow *>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (!form)
        return DefWindowProcW(window, message, wParam, lParam);
    if (!form->window_)
        form->window_ = window; // messages of the creation itself
    return guarded([&] { return form->handle(message, wParam, lParam); });
}

LRESULT FormWindow::handle(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_COMMAND: {
        const auto control = reinterpret_cast<HWND>(lParam);
        const Control *found = find(control);
        if (!found)
            break;
        if (HIWORD(wParam) == BN_CLICKED && found->kind == ControlKind::Button) {
            if (events_.click)
                events_.click(control);
        } else if (HIWORD(wParam) == EN_CHANGE && found->kind == ControlKind::Edit) {
            keepDisplayHeld(control);
        }
        return 0;
    }
    case WM_ERASEBKGND: {
        RECT client;
        GetClientRect(window_, &client);
        FillRect(reinterpret_cast<HDC>(wParam), &client, background_);
        return 1;
    }
    case WM_ACTIVATE:
        activated(LOWORD(wParam) != WA_INACTIVE);
        return 0;
    case WM_SETFOCUS:
        activated(true);
        return 0;
    case WM_CLOSE:
        if (events_.close)
            events_.close();
        return 0;
    case WM_SYSCOMMAND:
        if ((wParam & 0xFFF0) == SC_MINIMIZE && events_.minimize) {
            events_.minimize();
            return 0;
        }
        break;
    case WM_SHOWWINDOW:
        if (wParam && events_.shown)
            events_.shown();
        break;
    default:
        break;
    }
    return DefWindowProcW(window_, message, wParam, lParam);
}

void FormWindow::activated(bool active)
{
    if (!active) {
        HWND focus = GetFocus();
        if (focus && IsChild(window_, focus))
            lastFocus_ = focus;
        return;
    }
    if (IsIconic(window_))
        return;
    // The first activation gives the focus to the first control in tab order; a later one
    // gives it back to the control that had it, with the selection the user left.
    HWND target = lastFocus_ ? lastFocus_ : (tabOrder_.empty() ? nullptr : tabOrder_.front());
    if (!target)
        return;
    lastFocus_ = target;
    FocusReturn keepSelection;
    SetFocus(target);
}

int FormWindow::tabIndexOf(HWND control) const
{
    const auto found = std::find(tabOrder_.begin(), tabOrder_.end(), control);
    return found == tabOrder_.end() ? -1 : static_cast<int>(found - tabOrder_.begin());
}

void FormWindow::focusStep(bool forward)
{
    const int count = static_cast<int>(tabOrder_.size());
    int index = tabIndexOf(GetFocus());
    for (int tried = 0; tried < count; ++tried) {
        index = tabNeighbour(index, count, forward);
        HWND next = tabOrder_[static_cast<size_t>(index)];
        if (IsWindowVisible(next) && IsWindowEnabled(next)) {
            SetFocus(next);
            return;
        }
    }
}

bool FormWindow::takeDialogKey(const MSG &message)
{
    if (message.message != WM_KEYDOWN || !message.hwnd)
        return false;
    HWND parent = GetParent(message.hwnd);
    // Only a window of this layer is asked: other windows' user data is not ours to read.
    const auto found =
        std::find_if(liveForms.begin(), liveForms.end(),
                     [&](const FormWindow *form) { return form->window_ == parent; });
    if (!parent || found == liveForms.end())
        return false;
    bool taken = false;
    guarded([&] {
        taken = (*found)->dialogKey(message);
        return LRESULT(0);
    });
    return taken;
}

bool FormWindow::dialogKey(const MSG &message)
{
    const Control *control = find(message.hwnd);
    if (!control)
        return false;
    const KeyModifiers modifiers{held(VK_SHIFT), held(VK_CONTROL), held(VK_MENU)};
    const FocusedControl focused =
        control->kind == ControlKind::Edit ? FocusedControl::Display : FocusedControl::Key;
    switch (dialogAction(dialogKeyOf(message.wParam), modifiers, focused)) {
    case DialogAction::PassOn:
        return false;
    case DialogAction::FocusNext:
        focusStep(true);
        return true;
    case DialogAction::FocusPrevious:
        focusStep(false);
        return true;
    case DialogAction::ClickFocused:
        // As the button's own click: through the window's command, guarded there.
        SendMessageW(window_, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(message.hwnd), BN_CLICKED),
                     reinterpret_cast<LPARAM>(message.hwnd));
        return true;
    case DialogAction::Ignore:
        return true;
    }
    return false;
}

} // namespace forms::win32
