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
    QTest::newRow("it") << "it"
                        << "Launcher Vandrel v0.7"
                        << QStringList{"Nome utente o password non validi",
                                       "Il sito non ha accettato questo nome utente e questa "
                                       "password. Controllali e riprova.",
                                       "OK"};
    QTest::newRow("pl")
        << "pl"
        << "Launcher Vandrel v0.7"
        << QStringList{
               "Nieprawidłowa nazwa użytkownika lub hasło",
               "Strona nie przyjęła tej nazwy użytkownika i hasła. Sprawdź je i spróbuj ponownie.",
               "OK"};
    QTest::newRow("ru")
        << "ru"
        << "Лаунчер Vandrel v0.7"
        << QStringList{
               "Неверное имя пользователя или пароль",
               "Сайт не принял это имя пользователя и пароль. Проверьте их и попробуйте ещё раз.",
               "ОК"};
    QTest::newRow("tr")
        << "tr"
        << "Vandrel Başlatıcısı v0.7"
        << QStringList{
               "Geçersiz kullanıcı adı veya şifre",
               "Site bu kullanıcı adını ve şifreyi kabul etmedi. Lütfen kontrol et ve tekrar dene.",
               "Tamam"};
    QTest::newRow("ja") << "ja"
                        << "Vandrel ランチャー v0.7"
                        << QStringList{
                               "ユーザー名またはパスワードが違います",
                               "このユーザー名とパスワードはサイトに"
                               "受け付けられませんでした。確認して、もう一度お試しください。",
                               "OK"};
    QTest::newRow("zh_CN") << "zh_CN"
                           << "Vandrel 启动器 v0.7"
                           << QStringList{"用户名或密码错误",
                                          "网站不接受此用户名和密码。请检查后重试。", "确定"};
    QTest::newRow("ko") << "ko"
                        << "Vandrel 런처 v0.7"
                        << QStringList{"사용자 이름 또는 비밀번호가 올바르지 않습니다",
                                       "사이트에서 이 사용자 이름과 비밀번호를 받아들이지 "
                                       "않았습니다. 확인한 뒤 다시 시도하세요.",
                                       "확인"};
    QTest::newRow("ar") << "ar"
                        << "مشغّل Vandrel v0.7"
                        << QStringList{"اسم المستخدم أو كلمة المرور غير صحيحة",
                                       "لم يقبل الموقع اسم المستخدم وكلمة المرور هذين. يُرجى التحقق "
                                       "منهما والمحاولة مرة أخرى.",
                                       "موافق"};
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
