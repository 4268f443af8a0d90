#pragma once

#include "stored_value.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace forms {

// A form's stored layout, as read from its resource. Places and sizes are in pixels at the
// design resolution; the form's own rectangle is the outer window, frame included. Texts are
// UTF-8. Every name the layout stores for a colour, a font style or a control class is checked
// as it is read.

struct Rect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    friend bool operator==(const Rect &, const Rect &) = default;
};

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
    friend bool operator==(const FontStyle &, const FontStyle &) = default;
};

struct FontLayout {
    std::string name;
    std::string charset;
    SystemColour color = SystemColour::WindowText;
    int height = 0; // negative: character height without internal leading
    FontStyle style;
    friend bool operator==(const FontLayout &, const FontLayout &) = default;
};

// The control classes the layer builds: TEdit, TButton.
enum class ControlClass {
    Edit,
    Button,
};

struct ControlLayout {
    std::string name;
    ControlClass controlClass = ControlClass::Edit;
    std::string className; // as stored, for messages
    std::string caption;
    std::string accessibleName;
    Rect bounds; // in the form's client area
    int tabOrder = 0;
    std::string onClick; // handler name, empty when none; only a button has one
    friend bool operator==(const ControlLayout &, const ControlLayout &) = default;
};

// A ratio a layout was scaled by; 1 / 1 at the layout's own resolution.
struct Scale {
    int numerator = 1;
    int denominator = 1;
    friend bool operator==(const Scale &, const Scale &) = default;
};

struct FormLayout {
    std::string name;
    std::string className;
    std::string caption;
    Rect bounds;
    SystemColour color = SystemColour::ButtonFace;
    FontLayout font;
    int pixelsPerInch = 96;              // positive
    int textHeight = 0;                  // positive
    std::vector<ControlLayout> controls; // in creation order
    Scale controlScale;                  // what the controls were scaled by (layout_scaling.h)
    friend bool operator==(const FormLayout &, const FormLayout &) = default;
};

// Reads the layout `stored` as the resource `resourceName`, as the toolkit found it
// (ApplicationToolkit::storedLayout). Raises EResNotFound when it is missing, EClassNotFound
// for a control class the layer does not build, and EReadError when it cannot be read.
FormLayout readFormLayout(const std::optional<std::string> &stored,
                          const std::string &resourceName);

// Reads a layout from its stored text; `resourceName` only names it in errors.
FormLayout parseFormLayout(std::string_view stored, const std::string &resourceName);

// Reads a layout from the values the build stored of its file (stored_value.h), by the same
// rules and with the same errors as from the file's text; `resourceName` only names it in
// errors.
FormLayout readFormLayout(const StoredValue &stored, const std::string &resourceName);

// Raises EReadError for the layout `resourceName`: what is wrong with it is `detail`. Also for
// a layout the form cannot bind, as one naming a handler the form does not have.
[[noreturn]] void failRead(const std::string &resourceName, const std::string &detail);

} // namespace forms
