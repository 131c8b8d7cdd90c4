/*
 * Writes the diagnostic lines that support asks for. There is one line per fact and one per
 * screen, each with its size, pixel ratio and logical DPI.
 */
#include "app/supportlines.h"

#include <QDebug>
#include <QGuiApplication>
#include <QLocale>
#include <QScreen>
#include <QSysInfo>
#include <QUrl>

void logSupportLines(const QString &siteUrl)
{
    qDebug() << "Support: system" << QSysInfo::prettyProductName();
    qDebug() << "Support: Qt" << QString::fromLatin1(qVersion()) << "build ABI"
             << QSysInfo::buildAbi();
    qDebug() << "Support: platform plugin" << QGuiApplication::platformName();
    const QList<QScreen *> screens = QGuiApplication::screens();
    for (const QScreen *screen : screens) {
        const QSize size = screen->size();
        qDebug() << "Support: screen" << screen->name() << "size" << size.width() << "x"
                 << size.height() << "scale" << screen->devicePixelRatio() << "logical DPI"
                 << screen->logicalDotsPerInch();
    }
    // Only the first UI language is logged; an empty list gives an empty value.
    qDebug() << "Support: language" << QLocale::system().uiLanguages().value(0);
    // Only the host is logged, never the path or query of the site address.
    qDebug() << "Support: site host" << QUrl(siteUrl).host();
}
