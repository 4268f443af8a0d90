#include "form_layout.h"

#include "ansi_qstring.h"
#include "layout_errors.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

#include <array>
#include <optional>
#include <utility>

namespace forms {
namespace {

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
std::optional<Value> fromName(const NameTable<Value, n> &table, const QString &name)
{
    for (const auto &[entry, value] : table)
        if (name == QLatin1String(entry))
            return value;
    return std::nullopt;
}

// Every value of the layout is required and typed; a wrong one names its path in the error.
class LayoutReader {
public:
    explicit LayoutReader(const QString &resourceName)
        : resourceName_(resourceName)
    {
    }

    [[noreturn]] void fail(const QString &detail) const { failRead(resourceName_, detail); }

    QJsonValue value(const QJsonObject &object, const QString &key, const QString &path) const
    {
        auto found = object.find(key);
        if (found == object.end())
            fail(path + key + " missing");
        return *found;
    }

    // `what` is the type as the error names it.
    QJsonValue typedValue(const QJsonObject &object, const QString &key, const QString &path,
                          bool (QJsonValue::*is)() const, const char *what) const
    {
        QJsonValue v = value(object, key, path);
        if (!(v.*is)())
            fail(path + key + " is not " + what);
        return v;
    }

    QString text(const QJsonObject &object, const QString &key, const QString &path) const
    {
        return typedValue(object, key, path, &QJsonValue::isString, "a text").toString();
    }

    QString optionalText(const QJsonObject &object, const QString &key, const QString &path) const
    {
        return object.contains(key) ? text(object, key, path) : QString();
    }

    int integer(const QJsonObject &object, const QString &key, const QString &path) const
    {
        QJsonValue v = value(object, key, path);
        double d = v.toDouble();
        if (!v.isDouble() || d != static_cast<int>(d))
            fail(path + key + " is not a whole number");
        return static_cast<int>(d);
    }

    QJsonObject object(const QJsonObject &parent, const QString &key, const QString &path) const
    {
        return typedValue(parent, key, path, &QJsonValue::isObject, "an object").toObject();
    }

    QJsonArray array(const QJsonObject &parent, const QString &key, const QString &path) const
    {
        return typedValue(parent, key, path, &QJsonValue::isArray, "a list").toArray();
    }

    QRect bounds(const QJsonObject &object, const QString &path) const
    {
        return QRect(integer(object, "Left", path), integer(object, "Top", path),
                     integer(object, "Width", path), integer(object, "Height", path));
    }

    SystemColour colour(const QJsonObject &object, const QString &key, const QString &path) const
    {
        const QString name = text(object, key, path);
        if (auto colour = fromName(systemColours, name))
            return *colour;
        fail("unknown colour " + name);
    }

    FontLayout font(const QJsonObject &object, const QString &path) const
    {
        FontLayout font;
        font.name = text(object, "Name", path);
        font.charset = text(object, "Charset", path);
        font.color = colour(object, "Color", path);
        font.height = integer(object, "Height", path);
        for (const QJsonValue &style : array(object, "Style", path)) {
            if (!style.isString())
                fail(path + "Style holds a value that is not a text");
            auto flag = fromName(fontStyles, style.toString());
            if (!flag)
                fail("unknown font style " + style.toString());
            font.style.*(*flag) = true;
        }
        return font;
    }

    ControlLayout control(const QJsonObject &object, const QString &path) const
    {
        ControlLayout control;
        control.name = text(object, "Name", path);
        control.className = text(object, "Class", path);
        auto controlClass = fromName(controlClasses, control.className);
        if (!controlClass)
            throw EClassNotFound(toAnsiString(control.className));
        control.controlClass = *controlClass;
        control.caption = optionalText(object, "Caption", path);
        control.accessibleName = optionalText(object, "AccessibleName", path);
        control.bounds = bounds(object, path);
        control.tabOrder = integer(object, "TabOrder", path);
        control.onClick = optionalText(object, "OnClick", path);
        if (control.controlClass != ControlClass::Button && !control.onClick.isEmpty())
            fail(control.name + " has no click event");
        return control;
    }

private:
    QString resourceName_;
};

} // namespace

FormLayout parseFormLayout(const QByteArray &stored, const QString &resourceName)
{
    LayoutReader reader(resourceName);
    QJsonParseError error;
    QJsonDocument document = QJsonDocument::fromJson(stored, &error);
    if (error.error != QJsonParseError::NoError)
        reader.fail(error.errorString() + " at " + QString::number(error.offset));
    if (!document.isObject())
        reader.fail("the layout is not an object");
    const QJsonObject root = document.object();

    FormLayout form;
    form.name = reader.text(root, "Name", "");
    form.className = reader.text(root, "Class", "");
    form.caption = reader.text(root, "Caption", "");
    form.bounds = reader.bounds(root, "");
    form.color = reader.colour(root, "Color", "");
    form.font = reader.font(reader.object(root, "Font", ""), "Font.");
    form.pixelsPerInch = reader.integer(root, "PixelsPerInch", "");
    form.textHeight = reader.integer(root, "TextHeight", "");
    if (form.pixelsPerInch <= 0 || form.textHeight <= 0)
        reader.fail("PixelsPerInch and TextHeight must be positive");

    const QJsonArray controls = reader.array(root, "Controls", "");
    for (qsizetype i = 0; i < controls.size(); ++i) {
        QString path = QString("Controls[%1].").arg(i);
        if (!controls[i].isObject())
            reader.fail(path + " is not an object");
        form.controls.push_back(reader.control(controls[i].toObject(), path));
    }
    return form;
}

void failRead(const QString &resourceName, const QString &detail)
{
    throw EReadError(toAnsiString(resourceName), toAnsiString(detail));
}

FormLayout readFormLayout(const QString &resourceName)
{
    QFile file(":/forms/" + resourceName);
    if (!file.open(QIODevice::ReadOnly))
        throw EResNotFound(toAnsiString(resourceName));
    return parseFormLayout(file.readAll(), resourceName);
}

} // namespace forms
