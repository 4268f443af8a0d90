#include "display_failure.h"

#include <QByteArray>
#include <QFileInfo>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace forms {
namespace {

struct HeldMessage {
    QtMsgType type;
    QByteArray file, function, category;
    int line;
    QString text;
};

std::vector<HeldMessage> heldMessages;
QString programName;

void holdOrExit(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type == QtFatalMsg) {
        // The only fatal error of the construction: no platform plugin could start.
        const QByteArray message = DisplayFailureExit::message(programName).toLocal8Bit() + '\n';
        std::fputs(message.constData(), stderr);
        std::fflush(stderr);
        std::_Exit(1);
    }
    heldMessages.push_back(
        {type, context.file, context.function, context.category, context.line, text});
}

// A context's texts as they were given: a null one stays null.
const char *orNull(const QByteArray &text)
{
    return text.isNull() ? nullptr : text.constData();
}

QString variable(const char *name)
{
    return QString::fromLocal8Bit(qgetenv(name));
}

} // namespace

DisplayFailureExit::DisplayFailureExit(const char *program)
    : previous_(qInstallMessageHandler(holdOrExit))
{
    programName = QFileInfo(QString::fromLocal8Bit(program ? program : "")).fileName();
}

DisplayFailureExit::~DisplayFailureExit()
{
    qInstallMessageHandler(previous_);
    for (const HeldMessage &held : heldMessages) {
        const QMessageLogContext context(orNull(held.file), held.line, orNull(held.function),
                                         orNull(held.category));
        previous_(held.type, context, held.text);
    }
    heldMessages.clear();
}

QString DisplayFailureExit::message(const QString &programName)
{
    const QString display = variable("DISPLAY");
    QString message = programName + ": no display can be opened (DISPLAY ";
    message += display.isEmpty() ? QStringLiteral("is not set") : "is \"" + display + "\"";
    for (const char *name : {"QT_QPA_PLATFORM", "WAYLAND_DISPLAY"}) {
        const QString value = variable(name);
        if (!value.isEmpty())
            message += QStringLiteral(", %1 is \"%2\"").arg(QLatin1String(name), value);
    }
    return message + ")";
}

} // namespace forms
