/*
 * Gives a form its native top-level window. The window is created hidden, and applyWindowLayout
 * later sets its class, caption, bounds, background brush and font. tabOrder_ is kept from three
 * places: adopt appends each new control, applyTabOrder rebuilds the list from the layout, and
 * childGoing removes controls that are going away. lastFocus_ is saved when the window loses
 * activation and used to give focus back when it is activated again. The message loop calls the
 * static takeDialogKey before dispatch; it finds the focused control's form through the window
 * registry and lets that form's dialogKey turn the key into a focus step, a button click, or
 * nothing.
 */
#include "form_window.h"

#include "display_edit.h"
#include "error_path.h"
#include "forms/TForm.h"
#include "forms/dialog_keys.h"
#include "layout_font.h"
#include "main_icon.h"
#include "window_frame.h"
#include "window_registry.h"

#include <algorithm>
#include <optional>

namespace forms::win32 {
namespace {

// An enum value outside the four cases falls back to the button face, which is also the brush the
// constructor starts with.
int systemColourIndex(SystemColour colour)
{
    switch (colour) {
    case SystemColour::ButtonFace:
        return COLOR_BTNFACE;
    case SystemColour::ButtonText:
        return COLOR_BTNTEXT;
    case SystemColour::Window:
        return COLOR_WINDOW;
    case SystemColour::WindowText:
        return COLOR_WINDOWTEXT;
    }
    return COLOR_BTNFACE;
}

// The height is passed through unchanged, so its sign keeps its meaning. An unknown charset name
// becomes DEFAULT_CHARSET.
FontRequest fontRequest(const FontLayout &font)
{
    FontRequest request;
    request.name = wideFromUtf8(font.name);
    request.charset = charsetFromName(font.charset);
    request.height = font.height;
    request.bold = font.style.bold;
    request.italic = font.style.italic;
    request.underline = font.style.underline;
    request.strikeOut = font.style.strikeOut;
    return request;
}

// Only these seven keys are named; every other virtual key becomes Other.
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

// GetKeyState sets the high bit while the key is down, which makes the SHORT negative. It reports
// the state as of the message being handled, not the key's physical state now.
bool held(int virtualKey)
{
    return GetKeyState(virtualKey) < 0;
}

} // namespace

// GetSysColorBrush returns a brush owned by the system, so neither this brush nor any later
// replacement is ever deleted.
FormWindow::FormWindow(TForm &form, HWND owner, Events events)
    : ControlWindow(form)
    , owner_(owner)
    , background_(GetSysColorBrush(COLOR_BTNFACE))
    , events_(std::move(events))
{
    makeWindow(L"TForm");
}

FormWindow::~FormWindow()
{
    // The font is deleted only after the window and its controls are gone, so no control still
    // refers to it.
    destroyWindow();
    if (font_)
        DeleteObject(font_);
}

void FormWindow::makeWindow(const std::wstring &className)
{
    registerClass(className.c_str(), mainIcon(false), mainIcon(true),
                  LoadCursorW(nullptr, MAKEINTRESOURCEW(32512))); // IDC_ARROW
    create(0, className.c_str(), L"", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN,
           POINT{CW_USEDEFAULT, CW_USEDEFAULT}, SIZE{CW_USEDEFAULT, CW_USEDEFAULT}, owner_);
    // applyWindowLayout compares the layout's class with this value to decide whether the window
    // must be made anew.
    className_ = className;
}

FormWindow &formWindowOf(const TForm &form)
{
    return static_cast<FormWindow &>(form.Peer());
}

void FormWindow::show()
{
    ShowWindow(handle(), SW_SHOWNORMAL);
}

void FormWindow::hide()
{
    ShowWindow(handle(), SW_HIDE);
}

int FormWindow::screenPixelsPerInch() const
{
    return win32::screenPixelsPerInch();
}

int FormWindow::textHeightOf(const FontLayout &font) const
{
    // The font is made only to be measured and is deleted straight away. createLayoutFont throws
    // if the system cannot make it.
    HFONT measured = createLayoutFont(fontRequest(font));
    const int height = win32::textHeightOf(measured);
    DeleteObject(measured);
    return height;
}

WindowRoom FormWindow::roomAt(int left, int top, int designPixelsPerInch) const
{
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    RECT area{};
    if (GetMonitorInfoW(MonitorFromPoint(POINT{left, top}, MONITOR_DEFAULTTONEAREST), &monitor))
        area = monitor.rcWork;
    else
        SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0);
    // The edges are turned into origin and size. For example, rcWork {1920, 0, 3840, 1040} gives
    // {1920, 0, 1920, 1040}.
    return {{area.left, area.top, area.right - area.left, area.bottom - area.top},
            windowFrameAt(handle(), designPixelsPerInch),
            windowFrame(handle())};
}

void FormWindow::applyWindowLayout(const FormLayout &layout)
{
    const std::wstring className = wideFromUtf8(layout.className);
    // An empty class name keeps the current window. Remaking the window comes first because the
    // new window needs the caption, bounds, brush and font applied below.
    if (!className.empty() && className != className_) {
        destroyWindow();
        makeWindow(className);
    }
    setCaption(layout.caption);
    setBounds(layout.bounds);
    background_ = GetSysColorBrush(systemColourIndex(layout.color));
    // Erasing is requested (TRUE) so that WM_ERASEBKGND repaints the window with the new brush.
    InvalidateRect(handle(), nullptr, TRUE);
    // The font of the window and of every control on it; the window owns it from now on.
    const HFONT previous = font_;
    font_ = createLayoutFont(fontRequest(layout.font));
    // Each child gets the new font with redraw set. The old font is deleted only after this loop,
    // when no child refers to it any more.
    for (HWND child = GetWindow(handle(), GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(font_), TRUE);
    if (previous)
        DeleteObject(previous);
}

void FormWindow::adopt(HWND control)
{
    // made_ never decreases, so identifiers are never reused. The first control gets 100 and the
    // second 101, even after the first has gone. A control adopted before any layout gets its font
    // later from the loop in applyWindowLayout.
    ++made_;
    if (font_)
        SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);
    tabOrder_.push_back(control);
}

void FormWindow::childGoing(HWND child)
{
    // This keeps the tab order and the saved focus from holding the handle of a destroyed window.
    std::erase(tabOrder_, child);
    if (lastFocus_ == child)
        lastFocus_ = nullptr;
}

bool FormWindow::isControl(HWND window) const
{
    const WindowRegistry *registry = windowRegistry();
    // Only direct children of this window that the registry knows count. A null handle, or no
    // registry at all, gives false.
    return window && GetParent(window) == handle() && registry && registry->find(window);
}

// Controls that are not this form's children are skipped. Each kept window is put at the bottom of
// the z order in turn, so afterwards the sibling order from top to bottom matches the list.
void FormWindow::applyTabOrder(const std::vector<TControl *> &controls)
{
    tabOrder_.clear();
    for (const TControl *control : controls) {
        const HWND window = hwndOf(*control);
        if (!isControl(window))
            continue;
        tabOrder_.push_back(window);
        SetWindowPos(window, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    }
}

LRESULT FormWindow::respond(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_ERASEBKGND: {
        RECT client;
        GetClientRect(handle(), &client);
        FillRect(reinterpret_cast<HDC>(wParam), &client, background_);
        // Returning nonzero tells the system the background is done, so it does not erase it
        // again.
        return 1;
    }
    case WM_ACTIVATE:
        // WA_INACTIVE saves the focused child. WA_ACTIVE and WA_CLICKACTIVE give the focus back.
        activated(LOWORD(wParam) != WA_INACTIVE);
        return 0;
    case WM_SETFOCUS:
        activated(true);
        return 0;
    case WM_CLOSE:
        if (events_.close)
            events_.close();
        // Returning without the class's default handling keeps the window from being destroyed;
        // closing is left entirely to the close event.
        return 0;
    case WM_SYSCOMMAND:
        // The system uses the low four bits of wParam, so they are masked off. A minimise is
        // swallowed only when there is a handler; otherwise it gets default handling.
        if ((wParam & 0xFFF0) == SC_MINIMIZE && events_.minimize) {
            events_.minimize();
            return 0;
        }
        break;
    case WM_SHOWWINDOW:
        // A nonzero wParam means the window is being shown. The message still goes on to the
        // default handling.
        if (wParam && events_.shown)
            events_.shown();
        break;
    default:
        break;
    }
    return answerAsClass(message, wParam, lParam);
}

void FormWindow::activated(bool active)
{
    if (!active) {
        HWND focus = GetFocus();
        if (focus && IsChild(handle(), focus))
            lastFocus_ = focus;
        return;
    }
    // While minimised nothing gets focus, and lastFocus_ is kept for the restore.
    if (IsIconic(handle()))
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
    // -1 when the control is not in the tab order, for example when focus is null or outside the
    // form.
    return found == tabOrder_.end() ? -1 : static_cast<int>(found - tabOrder_.begin());
}

void FormWindow::focusStep(bool forward)
{
    const int count = static_cast<int>(tabOrder_.size());
    int index = tabIndexOf(GetFocus());
    // At most count candidates are tried. Hidden or disabled controls are skipped, and if none
    // qualifies the focus stays where it is. An empty tab order tries nothing.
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
    // Only key-down messages aimed at a window are considered. The window must be in the registry
    // and report a focusedKind, and its parent must be a FormWindow.
    if (message.message != WM_KEYDOWN || !message.hwnd)
        return false;
    const WindowRegistry *registry = windowRegistry();
    const NativeWindow *control = registry ? registry->find(message.hwnd) : nullptr;
    const std::optional<FocusedControl> focused =
        control ? control->focusedKind() : std::optional<FocusedControl>();
    // Only a control on a form of this layer is asked.
    auto *form =
        focused ? dynamic_cast<FormWindow *>(registry->find(GetParent(message.hwnd))) : nullptr;
    if (!form)
        return false;
    bool taken = false;
    // guarded returns the lambda's LRESULT, which is dropped here. The answer comes back through
    // taken, which stays false if dialogKey never sets it.
    guarded([&] {
        taken = form->dialogKey(message, *focused);
        return LRESULT(0);
    });
    return taken;
}

bool FormWindow::dialogKey(const MSG &message, FocusedControl focused)
{
    // Shift, Control and Alt are read as of this message.
    const KeyModifiers modifiers{held(VK_SHIFT), held(VK_CONTROL), held(VK_MENU)};
    const DialogAction action = dialogAction(dialogKeyOf(message.wParam), modifiers, focused);
    if (revealsFocusCues(action))
        // What the system's own dialog handling does: the window's cues were perhaps hidden for
        // a user of the mouse.
        SendMessageW(handle(), WM_CHANGEUISTATE, MAKEWPARAM(UIS_CLEAR, UISF_HIDEFOCUS), 0);
    switch (action) {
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
        SendMessageW(handle(), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(message.hwnd), BN_CLICKED),
                     reinterpret_cast<LPARAM>(message.hwnd));
        return true;
    case DialogAction::Ignore:
        // The key is consumed with no action, so it never reaches the control.
        return true;
    }
    // Reached only for a value outside the listed actions.
    return false;
}

} // namespace forms::win32
