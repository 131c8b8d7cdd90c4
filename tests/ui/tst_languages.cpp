/*
 * Loads the launcher's window under each installed translation and checks what each language
 * shows. windowSpeaksTheLanguage compares the window title and the login-failure popup's texts
 * with expected strings. everyTextFits opens one screen, popup or the key help per row and
 * collects every way a shown text fails to fit. optionsAndPathsNeverBreakInside asks Qt's line
 * breaker where a popup's text could wrap, and fails if a command option, path or address could be
 * split. Each test builds a new harness after installing its language, and cleanup undoes the
 * harness, direction, translators and default locale.
 */
#include "app/translations.h"
#include "launcher/loginproblem.h"
#include "qmlharness.h"
#include "recordinglauncher.h"

#include <QCoreApplication>
#include <QDir>
#include <QMetaEnum>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTextBoundaryFinder>
#include <QTranslator>
#include <QtTest>
#include <memory>

// The main window in each language the launcher is translated into: its title and a popup
// come in that language, and every text of every screen, popup and the key help fits its
// place. With VANDREL_TEST_SHOTS set, it keeps a picture of each screen per language.
class TestLanguages : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void windowSpeaksTheLanguage_data();
    void windowSpeaksTheLanguage();
    void everyTextFits_data();
    void everyTextFits();
    void optionsAndPathsNeverBreakInside_data();
    void optionsAndPathsNeverBreakInside();

private:
    // Saves the window once it has shown what the test just did.
    void saveShotOfNextFrame(const QString &name);
    // Shows the screen or popup and returns the item its texts are below, or null.
    QQuickItem *show(const QString &screen, RecordingLauncher *launcher);

    // Created by each test only after its translation and locale are set, so the QML loads in the
    // row's language; cleanup resets it first.
    std::unique_ptr<QmlHarness> m_ui;
};

void TestLanguages::saveShotOfNextFrame(const QString &name)
{
    // The spy is connected before the update is requested, so a frame swapped right after the
    // request is not missed.
    QSignalSpy frames(m_ui->window(), &QQuickWindow::frameSwapped);
    m_ui->window()->update();
    // wait gives up after its default five seconds and returns false, failing the test instead of
    // saving a picture of an older frame.
    QVERIFY(frames.wait());
    m_ui->saveShot(name);
}

void TestLanguages::cleanup()
{
    // The harness is destroyed before the direction, translators and locale it was built under are
    // removed.
    m_ui.reset();
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    for (QObject *child : QCoreApplication::instance()->children()) {
        if (auto *translator = qobject_cast<QTranslator *>(child)) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
    }
    // Rows set the default locale to their language; the C locale gives the next row a fixed
    // default.
    QLocale::setDefault(QLocale::c());
}

void TestLanguages::windowSpeaksTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("popupTexts");

    // Each row holds the language code, the window title expected in it, and the three texts of
    // the login-failure popup in the order the harness lists them.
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
    // The row fails unless installTranslations reports at least one, so a language that loaded
    // nothing cannot pass on the English texts.
    QVERIFY(installTranslations(*QCoreApplication::instance(), locale) >= 1);

    // Built only after the locale and translations are in place, so the QML is loaded with them.
    m_ui = std::make_unique<QmlHarness>();
    auto *launcher = new RecordingLauncher;
    QVERIFY(m_ui->load(launcher));
    QCOMPARE(m_ui->window()->title(), title);
    m_ui->saveShot(language + QStringLiteral("-login"));

    emit launcher->loginFailed(QString(), QString());
    QTRY_VERIFY(m_ui->property(QStringLiteral("loginFailed"), "opened").toBool());
    QCOMPARE(m_ui->popupTexts(QStringLiteral("loginFailed")), popupTexts);
    saveShotOfNextFrame(language + QStringLiteral("-popup"));
    // Escape closes the popup, and the next line waits for that before the channel screen is
    // shown.
    QTest::keyClick(m_ui->window(), Qt::Key_Escape);
    QTRY_VERIFY(!m_ui->property(QStringLiteral("loginFailed"), "opened").toBool());

    // Three channels are checked but only the first is then made available, so the screen holds
    // start buttons in both states.
    launcher->setCheckedChannels({0, 1, 2});
    QVERIFY(m_ui->showChannelScreen(launcher));
    emit launcher->controlConnectionAvailable(0);
    saveShotOfNextFrame(language + QStringLiteral("-channels"));
    // Fails the row on any QML warning printed while loading in this language or switching
    // screens.
    QVERIFY2(m_ui->qmlWarnings().isEmpty(), qPrintable(m_ui->qmlWarnings().join('\n')));
}

namespace
{

// Where a text item's letters are, in scene coordinates: its content as aligned in its box.
QRectF contentArea(const QQuickItem *text)
{
    // contentWidth and contentHeight are the laid-out text's size, which can be smaller or larger
    // than the item itself.
    const qreal width = text->property("contentWidth").toReal();
    const qreal height = text->property("contentHeight").toReal();
    qreal x = 0;
    // effectiveHorizontalAlignment already includes mirroring; left alignment, like any value not
    // listed, keeps x at 0. Example: right-aligned text 120 wide in an item 200 wide gives x = 80.
    switch (text->property("effectiveHorizontalAlignment").toInt()) {
    case Qt::AlignRight:
        x = text->width() - width;
        break;
    case Qt::AlignHCenter:
        x = (text->width() - width) / 2;
        break;
    }
    qreal y = 0;
    // Top alignment keeps y at 0; centred text 30 high in an item 50 high gives y = 10.
    switch (text->property("verticalAlignment").toInt()) {
    case Qt::AlignBottom:
        y = text->height() - height;
        break;
    case Qt::AlignVCenter:
        y = (text->height() - height) / 2;
        break;
    }
    // Mapping to the scene lets areas of items under different parents be compared directly.
    return text->mapRectToScene(QRectF(x, y, width, height));
}

QString describe(const QQuickItem *text)
{
    // Used only in failure messages: the text, then its content area's scene position and size.
    const QRectF area = contentArea(text);
    return QStringLiteral("\"%1\" (%2,%3 %4x%5)")
        .arg(text->property("text").toString())
        .arg(area.x())
        .arg(area.y())
        .arg(area.width())
        .arg(area.height());
}

// The text items shown below root; the shadows of the artwork's words follow their words.
QList<QQuickItem *> shownTexts(QQuickItem *root)
{
    QList<QQuickItem *> texts;
    // Breadth-first walk; a hidden or fully transparent item is skipped together with all its
    // children, since nothing under it shows.
    QList<QQuickItem *> pending{root};
    while (!pending.isEmpty()) {
        QQuickItem *item = pending.takeFirst();
        if (!item->isVisible() || item->opacity() == 0)
            continue;
        // Only QQuickText items with non-empty text count; text inputs are a separate item type
        // and are not collected.
        if (item->inherits("QQuickText") && !item->property("text").toString().isEmpty() &&
            item->objectName() != QLatin1String("artworkShadow"))
            texts.append(item);
        pending.append(item->childItems());
    }
    return texts;
}

// The controls shown below root: buttons and fields, which no text of another may cover.
QList<QQuickItem *> shownControls(QQuickItem *root)
{
    QList<QQuickItem *> controls;
    QList<QQuickItem *> pending{root};
    while (!pending.isEmpty()) {
        QQuickItem *item = pending.takeFirst();
        if (!item->isVisible())
            continue;
        // A control is anything that takes focus by Tab or is a Qt Quick button; its children are
        // still walked, so nested controls are listed too.
        if (item->activeFocusOnTab() || item->inherits("QQuickAbstractButton"))
            controls.append(item);
        pending.append(item->childItems());
    }
    return controls;
}

bool overlap(const QRectF &one, const QRectF &other)
{
    // Half a pixel for rounding in the layout.
    const QRectF common = one.intersected(other);
    // Both sides of the shared rectangle must exceed half a pixel; rectangles that only touch
    // share zero width. Example: areas 10 wide at x 0 and x 9.6 share 0.4 and do not count.
    return common.width() > 0.5 && common.height() > 0.5;
}

// Every way a text can fail to show whole: cut short, larger than its box, outside the
// area it belongs to, over another text or over a control it is not part of.
QStringList misfits(QQuickItem *root, const QRectF &bounds)
{
    // The same half pixel as in overlap, for rounding in the layout.
    const qreal slack = 0.5;
    QStringList found;
    const QList<QQuickItem *> texts = shownTexts(root);
    const QList<QQuickItem *> controls = shownControls(root);
    for (int i = 0; i < texts.size(); ++i) {
        const QQuickItem *text = texts.at(i);
        // truncated is set by the Text item when its text is elided or cut off.
        if (text->property("truncated").toBool())
            found.append(QStringLiteral("elided: ") + describe(text));
        if (text->property("contentWidth").toReal() > text->width() + slack ||
            text->property("contentHeight").toReal() > text->height() + slack)
            found.append(QStringLiteral("larger than its box %1x%2: ")
                             .arg(text->width())
                             .arg(text->height()) +
                         describe(text));
        // The bounds are widened by the slack on every side, then must wholly contain the content
        // area.
        if (!bounds.adjusted(-slack, -slack, slack, slack).contains(contentArea(text)))
            found.append(QStringLiteral("outside %1,%2 %3x%4: ")
                             .arg(bounds.x())
                             .arg(bounds.y())
                             .arg(bounds.width())
                             .arg(bounds.height()) +
                         describe(text));
        // Starting j after i compares each pair of texts once, so each overlap is reported once.
        for (int j = i + 1; j < texts.size(); ++j) {
            if (overlap(contentArea(text), contentArea(texts.at(j))))
                found.append(QStringLiteral("overlapping: ") + describe(text) +
                             QStringLiteral(" and ") + describe(texts.at(j)));
        }
        for (const QQuickItem *control : controls) {
            // A text inside a control is its label and may cover it; only texts outside the
            // control are checked against the control's full rectangle.
            if (!control->isAncestorOf(text) &&
                overlap(contentArea(text),
                        control->mapRectToScene(QRectF(0, 0, control->width(), control->height()))))
                found.append(QStringLiteral("over the control %1: ").arg(control->objectName()) +
                             describe(text));
        }
    }
    return found;
}

// A path of the kind a member may have, and a download address: each must stay on one line.
const QString moonlightPath =
    QStringLiteral("C:/Program Files/Moonlight Game Streaming/Moonlight-qt.exe");
// Equal to the address that show passes to the update popup, so the checked word is the one the
// popup shows.
const QString downloadUrl = QStringLiteral("https://vandrel.example/download/launcher");

// The places inside each `word` in `shown` where Qt's text layout could end a line; `shown`
// may hold word joiners and no-break spaces, `word` as it reads. Empty where `word` is not
// in `shown` at all.
QStringList breaksInside(const QString &shown, const QString &word, bool *found)
{
    // reading drops word joiners and turns no-break spaces into spaces, so word is found as it
    // reads; shownIndex maps each reading position back to its index in shown. Example: a, a word
    // joiner, b gives reading "ab" and shownIndex {0, 2}.
    QString reading;
    QList<int> shownIndex;
    for (int i = 0; i < shown.size(); ++i) {
        if (shown.at(i) == QChar(0x2060))
            continue;
        reading.append(shown.at(i) == QChar::Nbsp ? QChar(QLatin1Char(' ')) : shown.at(i));
        shownIndex.append(i);
    }
    QList<int> opportunities;
    // Boundaries are taken on shown itself, where the joiners and no-break spaces forbid breaks.
    QTextBoundaryFinder finder(QTextBoundaryFinder::Line, shown);
    while (finder.toNextBoundary() != -1) {
        // Only boundaries flagged as break opportunities are kept; a line may start at each such
        // position.
        if (finder.boundaryReasons() & QTextBoundaryFinder::BreakOpportunity)
            opportunities.append(finder.position());
    }
    QStringList breaks;
    // Every occurrence is checked, searching again from one past the previous match.
    for (int at = reading.indexOf(word); at != -1; at = reading.indexOf(word, at + 1)) {
        *found = true;
        // first and last are the word's first and last characters in shown, with any joiners
        // between them inside the span.
        const int first = shownIndex.at(at);
        const int last = shownIndex.at(at + word.size() - 1);
        for (const int position : opportunities) {
            // A break lies inside the word when it falls after the first character and no later
            // than the last. Example: a word at 10 to 14 with an opportunity at 12 gives the part
            // 10 to 11, a bar, then 12 to 14, joiners removed.
            if (position > first && position <= last)
                breaks.append(shown.mid(first, position - first).remove(QChar(0x2060)) +
                              QStringLiteral(" | ") +
                              shown.mid(position, last + 1 - position).remove(QChar(0x2060)));
        }
    }
    return breaks;
}

QStringList translatedLanguages()
{
    QStringList languages;
    const QStringList files =
        QDir(QStringLiteral(":/translations")).entryList({QStringLiteral("vandrel-launcher_*.qm")});
    for (const QString &file : files)
        languages.append(file.mid(file.indexOf(QLatin1Char('_')) + 1).chopped(3));
    return languages;
}

} // namespace

void TestLanguages::everyTextFits_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("screen");
    QStringList screens{QStringLiteral("login")};
    const QMetaEnum problems = QMetaEnum::fromType<LoginProblem::Kind>();
    // One popup row per LoginProblem::Kind key, so each kind of the enum gets its own row.
    for (int i = 0; i < problems.keyCount(); ++i)
        screens.append(QStringLiteral("loginFailed/") + QLatin1String(problems.key(i)));
    screens << QStringLiteral("startGameFailed") << QStringLiteral("updateRequired")
            << QStringLiteral("controlConnectionFailed") << QStringLiteral("channels")
            << QStringLiteral("keys");
    // English is the texts as written; "en-rtl" the same on the screens mirrored, as for a
    // language written from right to left.
    for (const QString &language :
         QStringList{QStringLiteral("en"), QStringLiteral("en-rtl")} + translatedLanguages()) {
        // Each language is crossed with each screen; row names join the two with a space, as in
        // "en login".
        for (const QString &screen : screens)
            QTest::newRow(qPrintable(language + QLatin1Char(' ') + screen)) << language << screen;
    }
}

QQuickItem *TestLanguages::show(const QString &screen, RecordingLauncher *launcher)
{
    // The login form shows right after load, so its item is returned with no further action.
    if (screen == QLatin1String("login"))
        return m_ui->item(QStringLiteral("loginForm"));
    if (screen == QLatin1String("channels")) {
        // Channels 0 to 5 are checked, so the six start buttons of the channel screen are laid out
        // and measured.
        launcher->setCheckedChannels({0, 1, 2, 3, 4, 5});
        if (!m_ui->showChannelScreen(launcher))
            return nullptr;
        // Both words of the start buttons.
        emit launcher->controlConnectionAvailable(0);
        emit launcher->controlConnectionAvailable(2);
        return m_ui->item(QStringLiteral("mainForm"));
    }
    if (screen == QLatin1String("keys")) {
        // The key help is looked for as a separate top-level window after Alt+1; qWaitFor polls,
        // up to its default five seconds, for any visible window other than the main one.
        QTest::keyClick(m_ui->window(), Qt::Key_1, Qt::AltModifier);
        QWindow *help = nullptr;
        const bool opened = QTest::qWaitFor([this, &help] {
            for (QWindow *window : QGuiApplication::topLevelWindows()) {
                if (window != m_ui->window() && window->isVisible())
                    help = window;
            }
            return help != nullptr;
        });
        auto *quickWindow = qobject_cast<QQuickWindow *>(help);
        // Null when no other window appeared or it is not a Qt Quick window; the caller's QVERIFY
        // turns that into a failure.
        return opened && quickWindow ? quickWindow->contentItem() : nullptr;
    }
    // Popup screens are named as the popup's object name, optionally followed by a slash and a
    // problem kind.
    const QString popup = screen.section(QLatin1Char('/'), 0, 0);
    if (popup == QLatin1String("loginFailed")) {
        const QMetaEnum problems = QMetaEnum::fromType<LoginProblem::Kind>();
        // A proxy name as long as a company network's, for the problem that shows one.
        emit launcher->loginProblem(
            LoginProblem::Kind(
                problems.keyToValue(screen.section(QLatin1Char('/'), 1).toLatin1().constData())),
            QStringLiteral("proxy.branch-office.example.net:3128"));
    } else if (popup == QLatin1String("startGameFailed")) {
        // A long path of the kind a member may have: it must break, but never inside.
        emit launcher->moonlightClientFailed(
            QStringLiteral("C:/Program Files/Moonlight Game Streaming/Moonlight-qt.exe"), {});
    } else if (popup == QLatin1String("updateRequired")) {
        emit launcher->updateRequired(QStringLiteral("0.12"),
                                      QStringLiteral("https://vandrel.example/download/launcher"));
    } else {
        // Any remaining screen name is the control connection popup.
        emit launcher->controlConnectionFailed();
    }
    // Waits, with qWaitFor's default timeout, until the popup reports opened; a popup that never
    // opens gives null.
    if (!QTest::qWaitFor([&] { return m_ui->property(popup, "opened").toBool(); }))
        return nullptr;
    // The parent of the popup's contentItem is the root whose texts are checked; its rectangle
    // also becomes the bounds they must stay inside.
    return m_ui->property(popup, "contentItem").value<QQuickItem *>()->parentItem();
}

// Every text of the screen, popup or key help in the language is whole: not elided, not
// larger than its box, inside the window (a popup's inside the popup), over no other text
// and over no control it is not part of.
void TestLanguages::everyTextFits()
{
    QFETCH(QString, language);
    QFETCH(QString, screen);
    // en-rtl installs no translation and only mirrors the layout; translated languages also set
    // the default locale, as windowSpeaksTheLanguage does.
    if (language == QLatin1String("en-rtl")) {
        QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    } else if (language != QLatin1String("en")) {
        QLocale::setDefault(QLocale(language));
        QVERIFY(installTranslations(*QCoreApplication::instance(), QLocale(language)) >= 1);
    }
    m_ui = std::make_unique<QmlHarness>();
    auto *launcher = new RecordingLauncher;
    launcher->setPasswordNotRemembered(true);
    QVERIFY(m_ui->load(launcher));

    QQuickItem *root = show(screen, launcher);
    QVERIFY(root);
    // For the key help's content item the whole window is the bound; for the login form, the
    // channel screen or a popup it is their scene rectangle clipped to the window, so texts must
    // stay inside both.
    const QRectF bounds = root == root->window()->contentItem()
                              ? QRectF(QPointF(0, 0), root->window()->size())
                              : root->mapRectToScene(QRectF(0, 0, root->width(), root->height()))
                                    .intersected(QRectF(QPointF(0, 0), root->window()->size()));
    const QStringList found = misfits(root, bounds);
    // The shot is saved before the checks, so a failing row still leaves its picture; slashes in
    // the screen name become dashes for the file name.
    m_ui->saveShot(language + QLatin1Char('-') + QString(screen).replace(QLatin1Char('/'), '-'),
                   root->window());
    QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
    QVERIFY2(m_ui->qmlWarnings().isEmpty(), qPrintable(m_ui->qmlWarnings().join('\n')));
}

void TestLanguages::optionsAndPathsNeverBreakInside_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("popup");
    QTest::addColumn<QStringList>("wholeWords");
    // English and each translated language get one row per popup; the words are the strings show
    // puts into those popups, plus the command-line option the start failure text must contain.
    for (const QString &language : QStringList{QStringLiteral("en")} + translatedLanguages()) {
        QTest::newRow(qPrintable(language + QStringLiteral(" startGameFailed")))
            << language << QStringLiteral("startGameFailed")
            << QStringList{QStringLiteral("--moonlight-client"), moonlightPath};
        QTest::newRow(qPrintable(language + QStringLiteral(" updateRequired")))
            << language << QStringLiteral("updateRequired") << QStringList{downloadUrl};
    }
}

// A member copies the option and the paths from the popups as they read: wherever the text
// wraps, it never wraps inside one of them.
void TestLanguages::optionsAndPathsNeverBreakInside()
{
    QFETCH(QString, language);
    QFETCH(QString, popup);
    QFETCH(QStringList, wholeWords);
    // Only the translation changes here; the default locale and layout direction stay as cleanup
    // left them.
    if (language != QLatin1String("en"))
        QVERIFY(installTranslations(*QCoreApplication::instance(), QLocale(language)) >= 1);
    m_ui = std::make_unique<QmlHarness>();
    auto *launcher = new RecordingLauncher;
    QVERIFY(m_ui->load(launcher));
    QQuickItem *root = show(popup, launcher);
    QVERIFY(root);

    const QList<QQuickItem *> texts = shownTexts(root);
    // For each word every shown text is searched; the word must appear in at least one, and none
    // of its occurrences may hold a break opportunity.
    for (const QString &word : wholeWords) {
        bool found = false;
        QStringList breaks;
        for (const QQuickItem *text : texts)
            breaks += breaksInside(text->property("text").toString(), word, &found);
        QVERIFY2(found, qPrintable(word));
        QVERIFY2(breaks.isEmpty(), qPrintable(breaks.join(QLatin1Char('\n'))));
    }
}

QTEST_MAIN(TestLanguages)
#include "tst_languages.moc"
