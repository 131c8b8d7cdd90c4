/*
 * Loads Qt's own translation and the launcher's for one locale. Each translator is parented to the
 * application and kept only if its file loads and installs.
 */
#include "app/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace
{

bool install(QCoreApplication &app, const QLocale &locale, const QString &name,
             const QString &directory)
{
    auto *translator = new QTranslator(&app);
    if (!translator->load(locale, name, QStringLiteral("_"), directory) ||
        !QCoreApplication::installTranslator(translator)) {
        // A translator that fails either step is deleted at once rather than left as a child of
        // the application.
        delete translator;
        return false;
    }
    return true;
}

} // namespace

int installTranslations(QCoreApplication &app, const QLocale &locale)
{
    int installed = 0;
    // Qt's own texts: the buttons of the message box, the context menus of the text fields.
    installed += install(app, locale, QStringLiteral("qtbase"),
                         QLibraryInfo::location(QLibraryInfo::TranslationsPath));
    // Each bool adds 0 or 1, so finding only the launcher's file returns 1.
    installed +=
        install(app, locale, QStringLiteral("vandrel-launcher"), QStringLiteral(":/translations"));
    return installed;
}
