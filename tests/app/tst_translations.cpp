#include "app/translations.h"

#include <QCoreApplication>
#include <QtTest>

// The translators follow the system's language; where none exists the texts stay as written.
class TestTranslations : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void followsTheLanguage_data();
    void followsTheLanguage();
};

void TestTranslations::cleanup()
{
    // Translators are children of the application; removing them undoes the installation.
    for (QObject *child : QCoreApplication::instance()->children()) {
        if (auto *translator = qobject_cast<QTranslator *>(child)) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
    }
}

void TestTranslations::followsTheLanguage_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("cancel");

    QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany) << "Abbrechen";
    QTest::newRow("French") << QLocale(QLocale::French, QLocale::France) << "Annuler";
    QTest::newRow("no translation") << QLocale(QLocale::Esperanto) << "Cancel";
}

void TestTranslations::followsTheLanguage()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, cancel);

    installTranslations(*QCoreApplication::instance(), locale);
    // A text of Qt's own, as the message boxes and text field menus show it.
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), cancel);
}

QTEST_GUILESS_MAIN(TestTranslations)
#include "tst_translations.moc"
