// Announcements for screen readers. Qt has no event of its own for them, and a screen reader
// drops the changes of a control that does not have the focus; what it does present as it
// appears is a notification. So each form has, for screen readers only, a status region that
// holds one notification; an announcement names the notification with the text and shows it
// again. Inside a status region the notification is read as its text alone, without its role.
// Nothing of this exists until a screen reader is listening.
#include "announcement.h"

#include "qt_widgets.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QPointer>

#include <unordered_map>

namespace {

// What the two objects share: no place on the screen, no children of their own but the one
// the region holds, and nothing to act on.
class UnseenObject : public QAccessibleInterface {
public:
    bool isValid() const override { return true; }
    QObject *object() const override { return nullptr; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    void setText(QAccessible::Text, const QString &) override {}
    QRect rect() const override { return {}; }
    QAccessible::State state() const override { return {}; }
};

class Notification : public UnseenObject {
public:
    explicit Notification(QAccessibleInterface *region)
        : region_(region)
    {
    }
    void setMessage(const QString &message) { message_ = message; }

    QAccessibleInterface *parent() const override { return region_; }
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? message_ : QString();
    }
    QAccessible::Role role() const override { return QAccessible::Notification; }

private:
    QAccessibleInterface *region_;
    QString message_;
};

class StatusRegion : public UnseenObject {
public:
    explicit StatusRegion(QWidget *window)
        : window_(window)
        , notification_(new Notification(this))
    {
    }

    Notification *notification() const { return notification_; }

    bool isValid() const override { return !window_.isNull(); }
    QAccessibleInterface *parent() const override
    {
        return QAccessible::queryAccessibleInterface(window_.data());
    }
    QAccessibleInterface *child(int index) const override
    {
        return index == 0 ? notification_ : nullptr;
    }
    int childCount() const override { return 1; }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        return child == notification_ ? 0 : -1;
    }
    QString text(QAccessible::Text) const override { return {}; }
    QAccessible::Role role() const override { return QAccessible::StatusBar; }

private:
    QPointer<QWidget> window_;
    Notification *notification_;
};

// The region of each form window that has announced something, made at its first
// announcement. The accessibility cache owns the objects; they go with their window.
Notification &notificationOf(QWidget *window)
{
    static std::unordered_map<QWidget *, Notification *> regions;
    auto found = regions.find(window);
    if (found != regions.end())
        return *found->second;
    auto *region = new StatusRegion(window);
    const QAccessible::Id regionId = QAccessible::registerAccessibleInterface(region);
    const QAccessible::Id notificationId =
        QAccessible::registerAccessibleInterface(region->notification());
    QObject::connect(window, &QObject::destroyed, [window, regionId, notificationId] {
        regions.erase(window);
        QAccessible::deleteAccessibleInterface(notificationId);
        QAccessible::deleteAccessibleInterface(regionId);
    });
    return *regions.emplace(window, region->notification()).first->second;
}

} // namespace

namespace forms::qt {

QAccessibleInterface &notificationNamed(QWidget *window, const QString &spoken)
{
    Notification &notification = notificationOf(window);
    notification.setMessage(spoken);
    return notification;
}

void announce(TEdit &edit, const QString &spoken)
{
    if (!QAccessible::isActive() || !edit.Parent())
        return;
    QAccessibleEvent shown(&notificationNamed(widgetOf(*edit.Parent()), spoken),
                           QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

} // namespace forms::qt
