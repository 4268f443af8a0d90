/*
 * Reads a stored layout from the program's Qt resources; one that cannot be opened gives no value.
 */
#include "layout_resource.h"

#include <QFile>

namespace forms::qt {

std::optional<std::string> storedLayout(const std::string &name)
{
    QFile file(QStringLiteral(":/forms/") + QString::fromStdString(name));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll().toStdString();
}

} // namespace forms::qt
