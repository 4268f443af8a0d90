#include "form_layout.h"

#include "layout_errors.h"
#include "rtl/ansi_string.h"

#include <nlohmann/json.hpp>

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <span>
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

constexpr std::int64_t lowestInt = std::numeric_limits<int>::min();
constexpr std::int64_t highestInt = std::numeric_limits<int>::max();

std::optional<int> wholeNumberOf(double number)
{
    // Compared as doubles: every int is exactly one.
    if (std::trunc(number) == number && number >= double(lowestInt) && number <= double(highestInt))
        return static_cast<int>(number);
    return std::nullopt;
}

// The values of a layout, as the file's text parsed or as the build stored them: the reader
// below reads both through these, so that both are read by the same rules.

const Json *member(const Json &object, const char *key)
{
    const auto found = object.find(key);
    return found == object.end() ? nullptr : &*found;
}
bool isText(const Json &value)
{
    return value.is_string();
}
std::string textOf(const Json &value)
{
    return value.get<std::string>();
}
bool isObject(const Json &value)
{
    return value.is_object();
}
bool isList(const Json &value)
{
    return value.is_array();
}
const Json &itemsOf(const Json &list)
{
    return list;
}

// A JSON number that is a whole number an int can hold; stored as an integer or as a
// floating-point number without a fraction.
std::optional<int> wholeNumber(const Json &value)
{
    if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        return number <= std::uint64_t(highestInt) ? std::optional<int>(int(number)) : std::nullopt;
    }
    if (value.is_number_integer()) {
        const auto number = value.get<std::int64_t>();
        return number >= lowestInt && number <= highestInt ? std::optional<int>(int(number))
                                                           : std::nullopt;
    }
    if (value.is_number_float())
        return wholeNumberOf(value.get<double>());
    return std::nullopt;
}

const StoredValue *member(const StoredValue &object, const char *key)
{
    if (object.kind != StoredValue::Kind::Object)
        return nullptr;
    for (const StoredMember &stored : std::span(object.members, object.count))
        if (stored.name == key)
            return &stored.value;
    return nullptr;
}
bool isText(const StoredValue &value)
{
    return value.kind == StoredValue::Kind::Text;
}
std::string textOf(const StoredValue &value)
{
    return std::string(value.text);
}
bool isObject(const StoredValue &value)
{
    return value.kind == StoredValue::Kind::Object;
}
bool isList(const StoredValue &value)
{
    return value.kind == StoredValue::Kind::List;
}
std::span<const StoredValue> itemsOf(const StoredValue &list)
{
    return {list.items, list.count};
}

// The same rule on the number as the file writes it: an integer is one without a point or an
// exponent that a 64-bit integer holds, any other number is a floating-point number.
std::optional<int> wholeNumber(const StoredValue &value)
{
    if (value.kind != StoredValue::Kind::Number)
        return std::nullopt;
    const char *begin = value.text.data(), *end = begin + value.text.size();
    std::int64_t integer = 0;
    if (const auto read = std::from_chars(begin, end, integer);
        read.ec == std::errc() && read.ptr == end)
        return integer >= lowestInt && integer <= highestInt ? std::optional<int>(int(integer))
                                                             : std::nullopt;
    double number = 0;
    if (const auto read = std::from_chars(begin, end, number);
        read.ec == std::errc() && read.ptr == end)
        return wholeNumberOf(number);
    // Beyond a double's range: no int.
    return std::nullopt;
}

// Every value of the layout is required and typed; a wrong one names its path in the error.
template <class Value> class LayoutReader {
public:
    explicit LayoutReader(const std::string &resourceName)
        : resourceName_(resourceName)
    {
    }

    [[noreturn]] void fail(const std::string &detail) const { failRead(resourceName_, detail); }

    const Value &value(const Value &object, const char *key, const std::string &path) const
    {
        const Value *found = member(object, key);
        if (!found)
            fail(path + key + " missing");
        return *found;
    }

    std::string text(const Value &object, const char *key, const std::string &path) const
    {
        const Value &v = value(object, key, path);
        if (!isText(v))
            fail(path + key + " is not a text");
        return textOf(v);
    }

    std::string optionalText(const Value &object, const char *key, const std::string &path) const
    {
        return member(object, key) ? text(object, key, path) : std::string();
    }

    int integer(const Value &object, const char *key, const std::string &path) const
    {
        std::optional<int> number = wholeNumber(value(object, key, path));
        if (!number)
            fail(path + key + " is not a whole number");
        return *number;
    }

    const Value &object(const Value &parent, const char *key, const std::string &path) const
    {
        const Value &v = value(parent, key, path);
        if (!isObject(v))
            fail(path + key + " is not an object");
        return v;
    }

    const Value &array(const Value &parent, const char *key, const std::string &path) const
    {
        const Value &v = value(parent, key, path);
        if (!isList(v))
            fail(path + key + " is not a list");
        return v;
    }

    Rect bounds(const Value &object, const std::string &path) const
    {
        return {integer(object, "Left", path), integer(object, "Top", path),
                integer(object, "Width", path), integer(object, "Height", path)};
    }

    SystemColour colour(const Value &object, const char *key, const std::string &path) const
    {
        const std::string name = text(object, key, path);
        if (auto colour = fromName(systemColours, name))
            return *colour;
        fail("unknown colour " + name);
    }

    FontLayout font(const Value &object, const std::string &path) const
    {
        FontLayout font;
        font.name = text(object, "Name", path);
        font.charset = text(object, "Charset", path);
        font.color = colour(object, "Color", path);
        font.height = integer(object, "Height", path);
        for (const Value &style : itemsOf(array(object, "Style", path))) {
            if (!isText(style))
                fail(path + "Style holds a value that is not a text");
            auto flag = fromName(fontStyles, textOf(style));
            if (!flag)
                fail("unknown font style " + textOf(style));
            font.style.*(*flag) = true;
        }
        return font;
    }

    FormLayout form(const Value &root) const
    {
        if (!isObject(root))
            fail("the layout is not an object");
        FormLayout form;
        form.name = text(root, "Name", "");
        form.className = text(root, "Class", "");
        form.caption = text(root, "Caption", "");
        form.bounds = bounds(root, "");
        form.color = colour(root, "Color", "");
        form.font = font(object(root, "Font", ""), "Font.");
        // Both divide in the scaling rule.
        form.pixelsPerInch = integer(root, "PixelsPerInch", "");
        if (form.pixelsPerInch <= 0)
            fail("PixelsPerInch must be positive");
        form.textHeight = integer(root, "TextHeight", "");
        if (form.textHeight <= 0)
            fail("TextHeight must be positive");

        size_t i = 0;
        for (const Value &stored : itemsOf(array(root, "Controls", ""))) {
            const std::string path = "Controls[" + std::to_string(i++) + "]";
            if (!isObject(stored))
                fail(path + " is not an object");
            form.controls.push_back(control(stored, path + "."));
        }
        return form;
    }

private:
    ControlLayout control(const Value &object, const std::string &path) const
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

    std::string resourceName_;
};

} // namespace

FormLayout parseFormLayout(std::string_view stored, const std::string &resourceName)
{
    const LayoutReader<Json> reader(resourceName);
    Json root;
    try {
        root = Json::parse(stored);
    } catch (const Json::parse_error &error) {
        reader.fail("syntax error at " + std::to_string(error.byte));
    }
    return reader.form(root);
}

FormLayout readFormLayout(const StoredValue &stored, const std::string &resourceName)
{
    return LayoutReader<StoredValue>(resourceName).form(stored);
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
