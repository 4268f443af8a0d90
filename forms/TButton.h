#pragma once

#include "TObject.h"

#include <QPushButton>

#include <functional>

// The push button. It is a tab stop; while it has the focus it is drawn as the default button
// and Enter clicks it. A click, by mouse or keyboard, reaches the handler as an event sent to
// the button, so an error the handler raises surfaces where the application delivers events.
class TButton : public QPushButton {
public:
    explicit TButton(QWidget *parent = nullptr);

    void SetOnClick(std::function<void(TObject *Sender)> handler);

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    std::function<void(TObject *Sender)> onClick_;
};
