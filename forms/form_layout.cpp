#include "form_layout.h"

#include "ansi_qstring.h"
#include "layout_errors.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

namespace forms {
namespace {

// Every value of the layout is required and typed; a wrong one names its path in the error.
class LayoutReader {
public:
    explicit LayoutReader(const QString &resourceName)
        : resourceName_(resourceName)
    {
    }

    [[noreturn]] void fail(const QString &detail) const
    {
        throw EReadError(toAnsiString(resourceName_), toAnsiString(detail));
    }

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

    FontLayout font(const QJsonObject &object, const QString &path) const
    {
        FontLayout font;
        font.name = text(object, "Name", path);
        font.charset = text(object, "Charset", path);
        font.color = text(object, "Color", path);
        font.height = integer(object, "Height", path);
        for (const QJsonValue &style : array(object, "Style", path)) {
            if (!style.isString())
                fail(path + "Style holds a value that is not a text");
            font.style << style.toString();
        }
        return font;
    }

    ControlLayout control(const QJsonObject &object, const QString &path) const
    {
        ControlLayout control;
        control.name = text(object, "Name", path);
        control.className = text(object, "Class", path);
        control.caption = optionalText(object, "Caption", path);
        control.accessibleName = optionalText(object, "AccessibleName", path);
        control.bounds = bounds(object, path);
        control.tabOrder = integer(object, "TabOrder", path);
        control.onClick = optionalText(object, "OnClick", path);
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
    form.color = reader.text(root, "Color", "");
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

FormLayout readFormLayout(const QString &resourceName)
{
    QFile file(":/forms/" + resourceName);
    if (!file.open(QIODevice::ReadOnly))
        throw EResNotFound(toAnsiString(resourceName));
    return parseFormLayout(file.readAll(), resourceName);
}

} // namespace forms
