#pragma once

#include <QByteArray>
#include <QRect>
#include <QString>
#include <QStringList>

#include <vector>

namespace forms {

// A form's stored layout, as read from its resource. Places and sizes are in pixels at the
// design resolution; the form's own rectangle is the outer window, frame included.

struct FontLayout {
    QString name;
    QString charset;
    QString color;
    int height = 0; // negative: character height without internal leading
    QStringList style;
};

struct ControlLayout {
    QString name;
    QString className;
    QString caption;
    QString accessibleName;
    QRect bounds; // in the form's client area
    int tabOrder = 0;
    QString onClick; // handler name, empty when none
};

struct FormLayout {
    QString name;
    QString className;
    QString caption;
    QRect bounds;
    QString color;
    FontLayout font;
    int pixelsPerInch = 96;
    int textHeight = 0;
    std::vector<ControlLayout> controls; // in creation order
};

// Reads the layout stored as the resource `resourceName` (":/forms/<resourceName>").
// Raises EResNotFound when it is missing and EReadError when it cannot be read.
FormLayout readFormLayout(const QString &resourceName);

// Reads a layout from its stored text; `resourceName` only names it in errors.
FormLayout parseFormLayout(const QByteArray &stored, const QString &resourceName);

} // namespace forms
