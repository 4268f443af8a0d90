#include "form_window.h"

#include "dialog_keys.h"
#include "display_edit.h"
#include "error_path.h"
#include "key_button.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>

namespace forms::win32 {
namespace {

constexpr int firstControlId = 100;

std::vector<FormWindow *> liveForms;

HINSTANCE instance()
{
    return GetModuleHandleW(nullptr);
}

void registerClass(const WindowSpec &spec, WNDPROC procedure)
{
    WNDCLASSEXW windowClass{};
    if (GetClassInfoExW(instance(), spec.className.c_str(), &windowClass))
        return;
    windowClass.cbSize = sizeof windowClass;
    // No CS_HREDRAW or CS_VREDRAW: a resize repaints only what it uncovers.
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = instance();
    windowClass.hIcon = spec.icon;
    windowClass.hIconSm = spec.smallIcon;
    windowClass.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512)); // IDC_ARROW
    windowClass.hbrBackground = GetSysColorBrush(spec.backgroundColour);
    windowClass.lpszClassName = spec.className.c_str();
    if (!RegisterClassExW(&windowClass))
        throw std::runtime_error("RegisterClassExW failed");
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

FormWindow::FormWindow(HWND owner, const WindowSpec &window, HFONT font,
                       const std::vector<ControlSpec> &controls, Events events)
    : font_(font)
    , events_(std::move(events))
{
    registerClass(window, procedure);
    window_ = CreateWindowExW(0, window.className.c_str(), window.caption.c_str(),
                              WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, window.bounds.left,
                              window.bounds.top, window.bounds.width, window.bounds.height, owner,
                              nullptr, instance(), this);
    if (!window_)
        throw std::runtime_error("CreateWindowExW failed for the form");
    for (size_t i = 0; i < controls.size(); ++i) {
        const ControlSpec &spec = controls[i];
        const bool edit = spec.kind == ControlKind::Edit;
        const DWORD style = WS_CHILD | WS_VISIBLE | WS_TABSTOP |
                            (edit ? DWORD(ES_AUTOHSCROLL) : DWORD(BS_PUSHBUTTON));
        HWND control = CreateWindowExW(
            edit ? WS_EX_CLIENTEDGE : 0, edit ? L"EDIT" : L"BUTTON", spec.caption.c_str(), style,
            spec.bounds.left, spec.bounds.top, spec.bounds.width, spec.bounds.height, window_,
            reinterpret_cast<HMENU>(static_cast<INT_PTR>(firstControlId + static_cast<int>(i))),
            instance(), nullptr);
        if (!control)
            throw std::runtime_error("CreateWindowExW failed for a control");
        SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);
        if (edit) {
            makeDisplay(control);
            if (!display_)
                display_ = control;
        } else {
            makeKey(control);
        }
        accessibleNames_.set(control, spec.accessibleName);
        controls_.push_back(control);
        kinds_.push_back(spec.kind);
    }
    // The tab order is also the controls' order among their siblings, which is the order the
    // system and its accessibility tools walk.
    std::vector<size_t> order(controls.size());
    std::iota(order.begin(), order.end(), size_t(0));
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        return controls[a].tabOrder < controls[b].tabOrder;
    });
    for (size_t index : order) {
        tabOrder_.push_back(controls_[index]);
        SetWindowPos(controls_[index], HWND_BOTTOM, 0, 0, 0, 0,
                     SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    }
    liveForms.push_back(this);
}

FormWindow::~FormWindow()
{
    std::erase(liveForms, this);
    for (HWND control : controls_)
        accessibleNames_.clear(control);
    if (window_) {
        SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
        DestroyWindow(window_);
    }
    DeleteObject(font_);
}

LRESULT CALLBACK FormWindow::procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCCREATE) {
        auto *create = reinterpret_cast<CREATESTRUCTW *>(lParam);
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    }
    auto *form = reinterpret_cast<FormWindow *>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (!form || form->window_ != window)
        return DefWindowProcW(window, message, wParam, lParam);
    return guarded([&] { return form->handle(message, wParam, lParam); });
}

LRESULT FormWindow::handle(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_COMMAND: {
        const auto control = reinterpret_cast<HWND>(lParam);
        const auto found = std::find(controls_.begin(), controls_.end(), control);
        if (found == controls_.end())
            break;
        const auto index = static_cast<size_t>(found - controls_.begin());
        if (HIWORD(wParam) == BN_CLICKED && kinds_[index] == ControlKind::Button) {
            if (events_.click)
                events_.click(index);
        } else if (HIWORD(wParam) == EN_CHANGE && kinds_[index] == ControlKind::Edit) {
            keepDisplayHeld(control);
        }
        return 0;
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
    if (!parent)
        return false;
    // Only a window of this layer is asked: other windows' user data is not ours to read.
    const auto found = std::find_if(liveForms.begin(), liveForms.end(),
                                    [&](const FormWindow *form) { return form->window_ == parent; });
    if (found == liveForms.end())
        return false;
    FormWindow *form = *found;
    bool taken = false;
    guarded([&] {
        taken = form->dialogKey(message);
        return LRESULT(0);
    });
    return taken;
}

bool FormWindow::dialogKey(const MSG &message)
{
    const int index = tabIndexOf(message.hwnd);
    if (index < 0)
        return false;
    const auto kind = kinds_[static_cast<size_t>(
        std::find(controls_.begin(), controls_.end(), message.hwnd) - controls_.begin())];
    const KeyModifiers modifiers{held(VK_SHIFT), held(VK_CONTROL), held(VK_MENU)};
    const FocusedControl focused =
        kind == ControlKind::Edit ? FocusedControl::Display : FocusedControl::Key;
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
        SendMessageW(window_, WM_COMMAND,
                     MAKEWPARAM(GetDlgCtrlID(message.hwnd), BN_CLICKED),
                     reinterpret_cast<LPARAM>(message.hwnd));
        return true;
    case DialogAction::Ignore:
        return true;
    }
    return false;
}

} // namespace forms::win32
