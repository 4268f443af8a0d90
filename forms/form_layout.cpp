#include "form_layout.h"

#include "layout_errors.h"
#include "rtl/ansi_string.h"

#include <nlohmann/json.hpp>

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <utility>

namespace forms {
namespace {

using Json = nlohmann::json;

template <typename Value, size_t n> using NameTable = std::array<std::pair<const char *, Value>, n>;

constexpr NameTable<SystemColour, 4> systemColours{{
    {"clBtnFace", SystemColour::ButtonFace},
    {"clBtnText", SystemColour::ButtonText},
    {"clWindow", SystemColour::Window},
    {"clWindowText", SystemColour::WindowText},
}};

constexpr NameTable<bool FontStyle::*, 4> fontStyles{{
    {"fsBold", &FontStyle::bold},
    {"fsItalic", &FontStyle::italic},
    {"fsUnderline", &FontStyle::underline},
    {"fsStrikeOut", &FontStyle::strikeOut},
}};

constexpr NameTable<ControlClass, 2> controlClasses{{
    {"TEdit", ControlClass::Edit},
    {"TButton", ControlClass::Button},
}};

template <typename Value, size_t n>
std::optional<Value> fromName(const NameTable<Value, n> &table, const std::string &name)
{
    for (const auto &[entry, value] : table)
        if (name == entry)
            return value;
    return std::nullopt;
}

// A JSON number that is a whole number an int can hold; stored as an integer or as a
// floating-point number without a fraction.
std::optional<int> wholeNumber(const Json &value)
{
    constexpr std::int64_t lowest = std::numeric_limits<int>::min();
    constexpr std::int64_t highest = std::numeric_limits<int>::max();
    if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        return number <= std::uint64_t(highest) ? std::optional<int>(int(number)) : std::nullopt;
    }
    if (value.is_number_integer()) {
        const auto number = value.get<std::int64_t>();
        return number >= lowest && number <= highest ? std::optional<int>(int(number))
                                                     : std::nullopt;
    }
    if (value.is_number_float()) {
        const double number = value.get<double>();
        // Compared as doubles: every int is exactly one.
        if (std::trunc(number) == number && number >= double(std::numeric_limits<int>::min()) &&
            number <= double(std::numeric_limits<int>::max()))
            return static_cast<int>(number);
    }
    return std::nullopt;
}

// Every value of the layout is required and typed; a wrong one names its path in the error.
class LayoutReader {
public:
    explicit LayoutReader(const std::string &resourceName)
        : resourceName_(resourceName)
    {
    }

    [[noreturn]] void fail(const std::string &detail) const { failRead(resourceName_, detail); }

    const Json &value(const Json &object, const char *key, const std::string &path) const
    {
        auto found = object.find(key);
        if (found == object.end())
            fail(path + key + " missing");
        return *found;
    }

    std::string text(const Json &object, const char *key, const std::string &path) const
    {
        const Json &v = value(object, key, path);
        if (!v.is_string())
            fail(path + key + " is not a text");
        return v.get<std::string>();
    }

    std::string optionalText(const Json &object, const char *key, const std::string &path) const
    {
        return object.contains(key) ? text(object, key, path) : std::string();
    }

    int integer(const Json &object, const char *key, const std::string &path) const
    {
        std::optional<int> number = wholeNumber(value(object, key, path));
        if (!number)
            fail(path + key + " is not a whole number");
        return *number;
    }

    const Json &object(const Json &parent, const char *key, const std::string &path) const
    {
        const Json &v = value(parent, key, path);
        if (!v.is_object())
            fail(path + key + " is not an object");
        return v;
    }

    const Json &array(const Json &parent, const char *key, const std::string &path) const
    {
        const Json &v = value(parent, key, path);
        if (!v.is_array())
            fail(path + key + " is not a list");
        return v;
    }

    Rect bounds(const Json &object, const std::string &path) const
    {
        return {integer(object, "Left", path), integer(object, "Top", path),
                integer(object, "Width", path), integer(object, "Height", path)};
    }

    SystemColour colour(const Json &object, const char *key, const std::string &path) const
    {
        const std::string name = text(object, key, path);
        if (auto colour = fromName(systemColours, name))
            return *colour;
        fail("unknown colour " + name);
    }

    FontLayout font(const Json &object, const std::string &path) const
    {
        FontLayout font;
        font.name = text(object, "Name", path);
        font.charset = text(object, "Charset", path);
        font.color = colour(object, "Color", path);
        font.height = integer(object, "Height", path);
        for (const Json &style : array(object, "Style", path)) {
            if (!style.is_string())
                fail(path + "Style holds a value that is not a text");
            auto flag = fromName(fontStyles, style.get<std::string>());
            if (!flag)
                fail("unknown font style " + style.get<std::string>());
            font.style.*(*flag) = true;
        }
        return font;
    }

    ControlLayout control(const Json &object, const std::string &path) const
    {
        ControlLayout control;
        control.name = text(object, "Name", path);
        control.className = text(object, "Class", path);
        auto controlClass = fromName(controlClasses, control.className);
        if (!controlClass)
            throw EClassNotFound(rtl::toAnsi(control.className));
        control.controlClass = *controlClass;
        control.caption = optionalText(object, "Caption", path);
        control.accessibleName = optionalText(object, "AccessibleName", path);
        control.bounds = bounds(object, path);
        control.tabOrder = integer(object, "TabOrder", path);
        control.onClick = optionalText(object, "OnClick", path);
        if (control.controlClass != ControlClass::Button && !control.onClick.empty())
            fail(control.name + " has no click event");
        return control;
    }

private:
    std::string resourceName_;
};

} // namespace

FormLayout parseFormLayout(std::string_view stored, const std::string &resourceName)
{
    LayoutReader reader(resourceName);
    Json root;
    try {
        root = Json::parse(stored);
    } catch (const Json::parse_error &error) {
        reader.fail("syntax error at " + std::to_string(error.byte));
    }
    if (!root.is_object())
        reader.fail("the layout is not an object");

    FormLayout form;
    form.name = reader.text(root, "Name", "");
    form.className = reader.text(root, "Class", "");
    form.caption = reader.text(root, "Caption", "");
    form.bounds = reader.bounds(root, "");
    form.color = reader.colour(root, "Color", "");
    form.font = reader.font(reader.object(root, "Font", ""), "Font.");
    // Both divide in the scaling rule.
    form.pixelsPerInch = reader.integer(root, "PixelsPerInch", "");
    if (form.pixelsPerInch <= 0)
        reader.fail("PixelsPerInch must be positive");
    form.textHeight = reader.integer(root, "TextHeight", "");
    if (form.textHeight <= 0)
        reader.fail("TextHeight must be positive");

    const Json &controls = reader.array(root, "Controls", "");
    for (size_t i = 0; i < controls.size(); ++i) {
        const std::string path = "Controls[" + std::to_string(i) + "]";
        if (!controls[i].is_object())
            reader.fail(path + " is not an object");
        form.controls.push_back(reader.control(controls[i], path + "."));
    }
    return form;
}

void failRead(const std::string &resourceName, const std::string &detail)
{
    throw EReadError(rtl::toAnsi(resourceName), rtl::toAnsi(detail));
}

FormLayout readFormLayout(const std::optional<std::string> &stored, const std::string &resourceName)
{
    if (!stored)
        throw EResNotFound(rtl::toAnsi(resourceName));
    return parseFormLayout(*stored, resourceName);
}

} // namespace forms
