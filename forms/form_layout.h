#pragma once

#include <QByteArray>
#include <QRect>
#include <QString>

#include <vector>

namespace forms {

// A form's stored layout, as read from its resource. Places and sizes are in pixels at the
// design resolution; the form's own rectangle is the outer window, frame included. Every name
// the layout stores for a colour, a font style or a control class is checked as it is read.

// The system colours a layout may name: clBtnFace, clBtnText, clWindow, clWindowText.
enum class SystemColour {
    ButtonFace,
    ButtonText,
    Window,
    WindowText,
};

// fsBold, fsItalic, fsUnderline, fsStrikeOut.
struct FontStyle {
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
};

struct FontLayout {
    QString name;
    QString charset;
    SystemColour color = SystemColour::WindowText;
    int height = 0; // negative: character height without internal leading
    FontStyle style;
};

// The control classes the layer builds: TEdit, TButton.
enum class ControlClass {
    Edit,
    Button,
};

struct ControlLayout {
    QString name;
    ControlClass controlClass = ControlClass::Edit;
    QString className; // as stored, for messages
    QString caption;
    QString accessibleName;
    QRect bounds; // in the form's client area
    int tabOrder = 0;
    QString onClick; // handler name, empty when none; only a button has one
};

struct FormLayout {
    QString name;
    QString className;
    QString caption;
    QRect bounds;
    SystemColour color = SystemColour::ButtonFace;
    FontLayout font;
    int pixelsPerInch = 96;
    int textHeight = 0;
    std::vector<ControlLayout> controls; // in creation order
};

// Reads the layout stored as the resource `resourceName` (":/forms/<resourceName>").
// Raises EResNotFound when it is missing, EClassNotFound for a control class the layer does
// not build, and EReadError when it cannot be read.
FormLayout readFormLayout(const QString &resourceName);

// Reads a layout from its stored text; `resourceName` only names it in errors.
FormLayout parseFormLayout(const QByteArray &stored, const QString &resourceName);

// Raises EReadError for the layout `resourceName`: what is wrong with it is `detail`. Also for
// a layout the form cannot bind, as one naming a handler the form does not have.
[[noreturn]] void failRead(const QString &resourceName, const QString &detail);

} // namespace forms
