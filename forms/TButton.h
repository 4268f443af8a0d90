#pragma once

#include "TControl.h"

#include <functional>

// The push button. It is a tab stop; while it has the focus it is drawn as the default button
// and Enter clicks it; the arrow keys move the focus on in tab order. A click, by mouse or
// keyboard, reaches the handler where the application delivers events, so an error the
// handler raises goes to the application's error box.
class TButton : public TControl {
public:
    using ClickHandler = std::function<void(TObject *Sender)>;

    explicit TButton(TForm *Parent);

    void SetOnClick(ClickHandler handler) { onClick_ = std::move(handler); }
    const ClickHandler &OnClick() const { return onClick_; }

    // Whether each click tells screen readers what the edit boxes of its form show, even those
    // its handler left as they were: for a key that enters text, whose user must hear that it
    // took (the second "2" of 2 + 2 leaves the display at "2"). Otherwise, as by default, a click
    // tells only the boxes its handler changed.
    void SetAlwaysAnnounces(bool always) { alwaysAnnounces_ = always; }
    bool AlwaysAnnounces() const { return alwaysAnnounces_; }

    // Clicks the button as the user would, handler and all.
    void Click();

private:
    ClickHandler onClick_;
    bool alwaysAnnounces_ = false;
};
