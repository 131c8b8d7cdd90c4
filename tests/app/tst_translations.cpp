/*
 * Checks the launcher's translations in two ways: installing them for a locale makes Qt's own
 * texts and the program's texts answer in that language, and each language's .ts file matches the
 * template. readMessages turns a .ts file into Message records, and placeholders and
 * keepsOptionWhole compare each source with its translation. The test slots call
 * installTranslations on the application object and then ask QCoreApplication::translate. cleanup
 * removes the installed translators after each test run, so one locale never leaks into the next.
 */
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

// Each code is both the suffix of a file vandrel-launcher_<code>.ts and the name given to QLocale;
// two tests run once for each entry.
const QStringList languages{"de", "fr", "es", "pt_BR", "it", "pl",
                            "ru", "tr", "ja", "zh_CN", "ko", "ar"};

// One message element of a .ts file; finished turns false when the translation element carries any
// type attribute.
struct Message {
    QString context;
    QString source;
    QString translation;
    bool finished = true;
};

// Gives an empty list if the file cannot be opened, which the caller's isEmpty check reports. It
// descends TS, then context, then name or message, then source or translation, and skips every
// other element; a context's name must come before its messages to be applied to them.
QList<Message> readMessages(const QString &path)
{
    QList<Message> messages;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return messages;
    QXmlStreamReader xml(&file);
    QString context;
    while (xml.readNextStartElement()) {
        // The root holds no text, so the loop goes on straight into its children.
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
                // finished starts true, so a message with no translation element counts as
                // finished but has an empty translation.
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

// Sorting makes the order of placeholders free while keeping their count: "%2 of %1 (%n)" gives
// %1, %2, %n, and a doubled "%1 %1" differs from a single "%1".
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

// The pattern lets any number of U+2060 joiners sit between the option's pieces. It gives false
// when the option is absent, and otherwise true only if the first line-break opportunity after the
// option's start lies at or past its end.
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
    void dpadAndCrossHaveWordsOfTheirOwn_data();
    void dpadAndCrossHaveWordsOfTheirOwn();
};

// Without this, a row such as the Esperanto one would still see the previous row's translators.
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

// Each row pairs a locale with Qt's word for Cancel in it; Esperanto has no translation, so the
// English source must come back unchanged.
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

    // The row's locale is passed in, so the result does not depend on the machine's language.
    installTranslations(*QCoreApplication::instance(), locale);
    // A text of Qt's own, as the message boxes and text field menus show it.
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), cancel);
}

// One row per entry of languages, named by its code.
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
    // The folder comes from a build-time macro; the template file is the one without a language
    // suffix.
    const QDir folder(QStringLiteral(VANDREL_TRANSLATIONS_DIR));
    const QList<Message> templateMessages =
        readMessages(folder.filePath(QStringLiteral("vandrel-launcher.ts")));
    const QList<Message> messages =
        readMessages(folder.filePath(QStringLiteral("vandrel-launcher_%1.ts").arg(language)));
    QVERIFY(!templateMessages.isEmpty());
    // Equal counts together with the membership check below keep stray or missing texts from
    // passing unnoticed.
    QCOMPARE(messages.size(), templateMessages.size());

    installTranslations(*QCoreApplication::instance(), QLocale(language));
    for (const Message &message : messages) {
        // Label naming the failing text in every message below.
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
        // The compiled translation has to answer with exactly the text of the .ts file, which
        // catches a file that was never rebuilt.
        QCOMPARE(QCoreApplication::translate(message.context.toUtf8().constData(),
                                             message.source.toUtf8().constData()),
                 message.translation);
    }
}

void TestTranslations::dpadAndCrossHaveWordsOfTheirOwn_data()
{
    // Same rows, one per language.
    everyTextTranslated_data();
}

// The key help names the D-pad and the PlayStation Cross button in words that are not the
// same, so that a member never takes one for the other.
void TestTranslations::dpadAndCrossHaveWordsOfTheirOwn()
{
    QFETCH(QString, language);
    installTranslations(*QCoreApplication::instance(), QLocale(language));
    // Case-folds the text, then splits it on runs of anything that is not a letter or digit:
    // "D-pad" gives d and pad.
    const auto words = [](const QString &text) {
        const QStringList all = text.toCaseFolded().split(
            QRegularExpression(QStringLiteral("[^\\p{L}\\p{N}]+")), Qt::SkipEmptyParts);
        return QSet<QString>(all.begin(), all.end());
    };
    const QString dpad = QCoreApplication::translate("Artwork", "D-pad");
    // The face button's letter, a slash, then its PlayStation name.
    const QString cross =
        QCoreApplication::translate("Artwork", "A / Cross").section(QLatin1Char('/'), 1);
    QVERIFY(!cross.trimmed().isEmpty());
    // Fails if the two names share even one word, and prints both.
    QVERIFY2(!words(dpad).intersects(words(cross)),
             qPrintable(dpad + QStringLiteral(", ") + cross));
}

// Builds a QCoreApplication with no GUI, the instance that the tests install translators on.
QTEST_GUILESS_MAIN(TestTranslations)
#include "tst_translations.moc"
