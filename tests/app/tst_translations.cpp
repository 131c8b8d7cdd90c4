#include "app/translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTextBoundaryFinder>
#include <QXmlStreamReader>
#include <QtTest>

namespace
{

const QStringList languages{"de", "fr", "es", "pt_BR", "it", "pl",
                            "ru", "tr", "ja", "zh_CN", "ko", "ar"};

// The languages tools/artwork painted the pictures with words in, and those pictures.
const QStringList paintedLanguages{"de", "fr", "es", "pt_BR"};
const QStringList picturesWithWords{
    "StartMenu/login_background.jpg",      "StartMenu/login_button.png",
    "StartMenu/login_button_pressed.png",  "StartMenu/signup_button.png",
    "StartMenu/signup_button_pressed.png", "StartMenu/donate_button.png",
    "StartMenu/donate_button_pressed.png", "MainMenu/background.jpg",
    "MainMenu/order_button.png",           "MainMenu/order_button_pressed.png",
    "MainMenu/cloud_button.png",           "MainMenu/cloud_button_pressed.png",
    "MainMenu/cloud_button_disabled.png",  "keys.jpeg"};

struct Message {
    QString context;
    QString source;
    QString translation;
    bool finished = true;
};

QList<Message> readMessages(const QString &path)
{
    QList<Message> messages;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return messages;
    QXmlStreamReader xml(&file);
    QString context;
    while (xml.readNextStartElement()) {
        if (xml.name() == QLatin1String("TS"))
            continue;
        if (xml.name() != QLatin1String("context")) {
            xml.skipCurrentElement();
            continue;
        }
        while (xml.readNextStartElement()) {
            if (xml.name() == QLatin1String("name")) {
                context = xml.readElementText();
            } else if (xml.name() == QLatin1String("message")) {
                Message message{context, {}, {}};
                while (xml.readNextStartElement()) {
                    if (xml.name() == QLatin1String("source")) {
                        message.source = xml.readElementText();
                    } else if (xml.name() == QLatin1String("translation")) {
                        message.finished = xml.attributes().value("type").isEmpty();
                        message.translation =
                            xml.readElementText(QXmlStreamReader::IncludeChildElements);
                    } else {
                        xml.skipCurrentElement();
                    }
                }
                messages.append(message);
            } else {
                xml.skipCurrentElement();
            }
        }
    }
    return messages;
}

QStringList placeholders(const QString &text)
{
    QStringList found;
    QRegularExpressionMatchIterator matches =
        QRegularExpression(QStringLiteral("%(\\d+|n)")).globalMatch(text);
    while (matches.hasNext())
        found.append(matches.next().captured());
    found.sort();
    return found;
}

// Where a window shows the command-line option, a line may not break inside it, or a member
// who copies it gets it wrong; invisible word joiners keep it whole.
const QString windowOption = QStringLiteral("--moonlight-client");

bool keepsOptionWhole(const QString &text)
{
    static const QRegularExpression option(
        QStringLiteral("-[\\x{2060}]*-[\\x{2060}]*moonlight[\\x{2060}]*-[\\x{2060}]*client"));
    const QRegularExpressionMatch match = option.match(text);
    if (!match.hasMatch())
        return false;
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
    breaks.setPosition(match.capturedStart());
    return breaks.toNextBoundary() >= match.capturedEnd();
}

QByteArray resource(const QString &path, const QLocale &locale)
{
    QLocale::setDefault(locale);
    QFile file(QStringLiteral(":/res/img/") + path);
    const QByteArray content = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    QLocale::setDefault(QLocale::c());
    return content;
}

QString twice(const QString &path)
{
    const int dot = path.lastIndexOf(QLatin1Char('.'));
    return path.left(dot) + QStringLiteral("@2x") + path.mid(dot);
}

} // namespace

// The translators follow the system's language; where none exists the texts stay as written.
class TestTranslations : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void followsTheLanguage_data();
    void followsTheLanguage();
    void everyTextTranslated_data();
    void everyTextTranslated();
    void picturesInEveryLanguage_data();
    void picturesInEveryLanguage();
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
    QTest::newRow("Italian") << QLocale(QLocale::Italian) << "Annulla";
    QTest::newRow("Polish") << QLocale(QLocale::Polish) << "Anuluj";
    QTest::newRow("Russian") << QLocale(QLocale::Russian) << "Отмена";
    QTest::newRow("Turkish") << QLocale(QLocale::Turkish) << "İptal";
    QTest::newRow("Japanese") << QLocale(QLocale::Japanese) << "キャンセル";
    QTest::newRow("Simplified Chinese") << QLocale(QLocale::Chinese, QLocale::China) << "取消";
    QTest::newRow("Korean") << QLocale(QLocale::Korean) << "취소";
    QTest::newRow("Arabic") << QLocale(QLocale::Arabic) << "ألغِ";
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

void TestTranslations::everyTextTranslated_data()
{
    QTest::addColumn<QString>("language");
    for (const QString &language : languages)
        QTest::newRow(qPrintable(language)) << language;
}

// Each language file holds every text of the template, each translated and finished, with
// the same placeholders, and the program's compiled translation answers with it.
void TestTranslations::everyTextTranslated()
{
    QFETCH(QString, language);
    const QDir folder(QStringLiteral(VANDREL_TRANSLATIONS_DIR));
    const QList<Message> templateMessages =
        readMessages(folder.filePath(QStringLiteral("vandrel-launcher.ts")));
    const QList<Message> messages =
        readMessages(folder.filePath(QStringLiteral("vandrel-launcher_%1.ts").arg(language)));
    QVERIFY(!templateMessages.isEmpty());
    QCOMPARE(messages.size(), templateMessages.size());

    installTranslations(*QCoreApplication::instance(), QLocale(language));
    for (const Message &message : messages) {
        const QString where = message.context + QStringLiteral(": ") + message.source;
        QVERIFY2(std::any_of(templateMessages.begin(), templateMessages.end(),
                             [&message](const Message &known) {
                                 return known.context == message.context &&
                                        known.source == message.source;
                             }),
                 qPrintable(QStringLiteral("not in the template: ") + where));
        QVERIFY2(message.finished && !message.translation.isEmpty(),
                 qPrintable(QStringLiteral("unfinished: ") + where));
        QVERIFY2(placeholders(message.translation) == placeholders(message.source),
                 qPrintable(QStringLiteral("placeholders differ: ") + where));
        QVERIFY2(!message.source.contains(windowOption) || keepsOptionWhole(message.translation),
                 qPrintable(QStringLiteral("option may break: ") + where));
        // Printed to a terminal: the option is copied from there as it stands.
        QVERIFY2(!message.source.contains(QLatin1String(" --help")) ||
                     message.translation.contains(QLatin1String(" --help")),
                 qPrintable(QStringLiteral("option changed: ") + where));
        QCOMPARE(QCoreApplication::translate(message.context.toUtf8().constData(),
                                             message.source.toUtf8().constData()),
                 message.translation);
    }
}

void TestTranslations::picturesInEveryLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("picture");
    for (const QString &language : paintedLanguages) {
        for (const QString &picture : picturesWithWords) {
            QTest::newRow(qPrintable(language + QLatin1Char(' ') + picture)) << language << picture;
            QTest::newRow(qPrintable(language + QLatin1Char(' ') + twice(picture)))
                << language << twice(picture);
        }
    }
}

// A member's language brings its own painting of each picture with words, at both
// densities, in place of the English one; a language without a translation sees English.
void TestTranslations::picturesInEveryLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, picture);

    QFile painted(QStringLiteral(VANDREL_PICTURES_DIR "/lang/%1/%2").arg(language, picture));
    QVERIFY2(painted.open(QIODevice::ReadOnly), qPrintable(painted.fileName()));
    const QByteArray ownPainting = painted.readAll();
    QFile englishFile(QStringLiteral(VANDREL_PICTURES_DIR "/") + picture);
    QVERIFY(englishFile.open(QIODevice::ReadOnly));
    const QByteArray english = englishFile.readAll();
    QCOMPARE(QImage::fromData(ownPainting).size(), QImage::fromData(english).size());

    QCOMPARE(resource(picture, QLocale(language)), ownPainting);
    QCOMPARE(resource(picture, QLocale(QLocale::Esperanto)), english);
}

QTEST_GUILESS_MAIN(TestTranslations)
#include "tst_translations.moc"
