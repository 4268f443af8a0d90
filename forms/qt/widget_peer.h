#pragma once

#include "qt_widgets.h"
#include "toolkit/control_peer.h"

#include <QString>

#include <string>

namespace forms::qt {

// What every control's peer does the same way on Qt: a widget of the layer (a ControlWidget),
// owned by the peer, named, placed and given its accessible name. Each kind says what its
// caption is.
template <class Peer, class Widget> class WidgetPeer : public Peer {
public:
    explicit WidgetPeer(Widget *widget)
        : widget_(widget)
    {
    }
    ~WidgetPeer() override { delete widget_; }

    void *window() const override { return static_cast<QWidget *>(widget_); }
    void setName(const std::string &name) override
    {
        widget_->setObjectName(QString::fromStdString(name));
    }
    void setAccessibleName(const std::string &name) override
    {
        widget_->setAccessibleName(QString::fromStdString(name));
    }
    void setBounds(const Rect &bounds) override
    {
        widget_->setGeometry(bounds.left, bounds.top, bounds.width, bounds.height);
    }

protected:
    Widget &widget() const { return *widget_; }

private:
    Widget *widget_;
};

} // namespace forms::qt
