#pragma once

#include <QString>

class QAccessibleInterface;
class QWidget;
class TEdit;

namespace forms::qt {

// Tells screen readers `spoken`, what `edit`, on a form, now shows, through a status region of
// the form's window that only screen readers see; nothing while no screen reader listens.
void announce(TEdit &edit, const QString &spoken);

// The object a screen reader is told of for `window`: the one notification of the window's
// status region, named `spoken` (its role Notification, its only text its name; the region's
// role StatusBar, a child of the window's object). Made at the window's first announcement and
// kept until the window goes. What announce() shows; for the tests, callable whether or not a
// screen reader listens.
QAccessibleInterface &notificationNamed(QWidget *window, const QString &spoken);

} // namespace forms::qt
