#include "app/translations.h"
#include "qmlharness.h"
#include "recordinglauncher.h"

#include <QCoreApplication>
#include <QQuickWindow>
#include <QTranslator>
#include <QtTest>
#include <memory>

// The main window in each language the launcher is translated into: its title and a popup
// come in that language. With VANDREL_TEST_SHOTS set, it keeps a picture of each screen per
// language; Qt Quick keeps a picture once loaded for the whole process, so the pictures with
// words are right only for the first language a run shows.
class TestLanguages : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void windowSpeaksTheLanguage_data();
    void windowSpeaksTheLanguage();

private:
    // Saves the window once it has shown what the test just did.
    void saveShotOfNextFrame(const QString &name);

    std::unique_ptr<QmlHarness> m_ui;
};

void TestLanguages::saveShotOfNextFrame(const QString &name)
{
    QSignalSpy frames(m_ui->window(), &QQuickWindow::frameSwapped);
    m_ui->window()->update();
    QVERIFY(frames.wait());
    m_ui->saveShot(name);
}

void TestLanguages::cleanup()
{
    m_ui.reset();
    for (QObject *child : QCoreApplication::instance()->children()) {
        if (auto *translator = qobject_cast<QTranslator *>(child)) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
    }
    QLocale::setDefault(QLocale::c());
}

void TestLanguages::windowSpeaksTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("popupTexts");

    QTest::newRow("de") << "de"
                        << "Vandrel-Launcher v0.7"
                        << QStringList{"Benutzername oder Passwort ungültig",
                                       "Die Website hat diesen Benutzernamen und dieses Passwort "
                                       "nicht akzeptiert. Bitte prüfe beides und versuche es "
                                       "erneut.",
                                       "OK"};
    QTest::newRow("fr") << "fr"
                        << "Lanceur Vandrel v0.7"
                        << QStringList{"Nom d'utilisateur ou mot de passe incorrect",
                                       "Le site n'a pas accepté ce nom d'utilisateur et ce mot de "
                                       "passe. Veuillez les vérifier et réessayer.",
                                       "OK"};
    QTest::newRow("es") << "es"
                        << "Lanzador de Vandrel v0.7"
                        << QStringList{"Usuario o contraseña no válidos",
                                       "El sitio no aceptó este usuario y esta contraseña. "
                                       "Compruébalos y vuelve a intentarlo.",
                                       "Aceptar"};
    QTest::newRow("pt_BR") << "pt_BR"
                           << "Launcher Vandrel v0.7"
                           << QStringList{"Usuário ou senha inválidos",
                                          "O site não aceitou este usuário e esta senha. "
                                          "Verifique-os e tente novamente.",
                                          "OK"};
}

void TestLanguages::windowSpeaksTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, title);
    QFETCH(QStringList, popupTexts);
    const QLocale locale(language);
    // As start-up does for a member whose desktop speaks the language.
    QLocale::setDefault(locale);
    QVERIFY(installTranslations(*QCoreApplication::instance(), locale) >= 1);

    m_ui = std::make_unique<QmlHarness>();
    auto *launcher = new RecordingLauncher;
    QVERIFY(m_ui->load(launcher));
    QCOMPARE(m_ui->window()->title(), title);
    m_ui->saveShot(language + QStringLiteral("-login"));

    emit launcher->loginFailed(QString(), QString());
    QTRY_VERIFY(m_ui->property(QStringLiteral("loginFailed"), "opened").toBool());
    QCOMPARE(m_ui->popupTexts(QStringLiteral("loginFailed")), popupTexts);
    saveShotOfNextFrame(language + QStringLiteral("-popup"));
    QTest::keyClick(m_ui->window(), Qt::Key_Escape);
    QTRY_VERIFY(!m_ui->property(QStringLiteral("loginFailed"), "opened").toBool());

    launcher->setCheckedChannels({0, 1, 2});
    QVERIFY(m_ui->showChannelScreen(launcher));
    emit launcher->controlConnectionAvailable(0);
    saveShotOfNextFrame(language + QStringLiteral("-channels"));
    QVERIFY2(m_ui->qmlWarnings().isEmpty(), qPrintable(m_ui->qmlWarnings().join('\n')));
}

QTEST_MAIN(TestLanguages)
#include "tst_languages.moc"
