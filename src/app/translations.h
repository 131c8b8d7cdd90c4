#pragma once

#include <QLocale>

class QCoreApplication;

// Installs the launcher's own translation and Qt's for the given language, each when one
// exists; the texts stay as written otherwise. Returns how many were installed.
int installTranslations(QCoreApplication &app, const QLocale &locale = QLocale::system());
