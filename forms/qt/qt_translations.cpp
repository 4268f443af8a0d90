/*
 * Loads Qt's qtbase translation for the system locale from Qt's translations directory and
 * installs it on the application, unless the first UI language is English or C.
 */
#include "qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

void forms::installQtTranslations(QCoreApplication &application)
{
    const QLocale locale = QLocale::system();
    const QStringList languages = locale.uiLanguages();
    if (languages.isEmpty())
        return;
    const QLocale::Language first = QLocale(languages.first()).language();
    if (first == QLocale::English || first == QLocale::C)
        return;
    // Parented to the application so it lives as long as it; deleted at once when no file loads.
    auto *translator = new QTranslator(&application);
    if (translator->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}
