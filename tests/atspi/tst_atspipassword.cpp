#include "qmlharness.h"
#include "recordinglauncher.h"

#include <QProcess>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

namespace
{

const QString typedUserName = QStringLiteral("alice");
// None of its characters appears in the login screen's own words.
const QString typedPassword = QStringLiteral("Qz#Kx%9J");

QString unescaped(const QString &field)
{
    QString out;
    for (int i = 0; i < field.size(); ++i) {
        if (field.at(i) == QLatin1Char('\\') && i + 1 < field.size()) {
            const QChar next = field.at(++i);
            out += next == QLatin1Char('n')   ? QChar('\n')
                   : next == QLatin1Char('t') ? QChar('\t')
                                              : next;
        } else {
            out += field.at(i);
        }
    }
    return out;
}

// The typed password's characters that `text` holds.
QString typedCharactersIn(const QString &text)
{
    QString found;
    for (const QChar character : typedPassword) {
        if (text.contains(character))
            found += character;
    }
    return found;
}

void type(QWindow *window, const QString &text)
{
    for (const QChar character : text)
        QTest::keyClick(window, character.toLatin1());
}

} // namespace

// The login screen read over AT-SPI by a separate reader process, as a screen reader reads
// it: the password field tells its role and name, and neither its text nor any event gives
// a typed character away. Runs on a private X server and session bus (atspi.sh).
class TestAtspiPassword : public QObject
{
    Q_OBJECT

private slots:
    void passwordFieldKeepsTheTypedPassword();
};

void TestAtspiPassword::passwordFieldKeepsTheTypedPassword()
{
    QmlHarness ui;
    QVERIFY(ui.load(new RecordingLauncher));
    QQuickItem *userNameField = ui.item(QStringLiteral("loginForm.usernameField"));
    QQuickItem *passwordField = ui.item(QStringLiteral("loginForm.passwordField"));
    QVERIFY(userNameField && passwordField);
    QVERIFY(userNameField->hasActiveFocus());
    type(ui.window(), typedUserName);

    // The reader starts the accessibility bus, waits for the window to join it and moves the
    // focus to the password field once it listens.
    QProcess reader;
    QByteArray output;
    connect(&reader, &QProcess::readyReadStandardOutput, this,
            [&] { output += reader.readAllStandardOutput(); });
    reader.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    reader.start(qEnvironmentVariable("VANDREL_ATSPI_READER"),
                 {QString::number(QCoreApplication::applicationPid())});
    QTRY_VERIFY2_WITH_TIMEOUT(output.contains("ready\n") || reader.state() == QProcess::NotRunning,
                              output.constData(), 60000);
    QVERIFY2(output.contains("ready\n"), output.constData());
    QVERIFY(passwordField->hasActiveFocus());
    type(ui.window(), typedPassword);
    // Keys reach the field once the accessibility registry has let them through.
    QTRY_COMPARE(passwordField->property("text").toString(), typedPassword);

    reader.write("read\n");
    QTRY_VERIFY_WITH_TIMEOUT(reader.state() == QProcess::NotRunning, 60000);
    QCOMPARE(reader.exitCode(), 0);
    QVERIFY2(output.endsWith("end\n"), output.constData());

    const QString mask(typedPassword.size(),
                       passwordField->property("passwordCharacter").toString().at(0));
    QStringList passwordNodes;
    QStringList userNameNodes;
    QStringList passwordReadings;
    int caretMoves = 0;
    const QStringList lines = QString::fromUtf8(output).split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        QStringList fields = line.split(QLatin1Char('\t'));
        for (QString &field : fields)
            field = unescaped(field);
        const QString kind = fields.value(0);
        if (kind == QLatin1String("node")) {
            QVERIFY2(typedCharactersIn(fields.value(2) + fields.value(3)).isEmpty(),
                     qPrintable(line));
            if (fields.value(1) == QLatin1String("password text"))
                passwordNodes.append(fields.value(2) + QLatin1Char(':') + fields.value(3));
            if (fields.value(2) == QLatin1String("User name"))
                userNameNodes.append(fields.value(1) + QLatin1Char(':') + fields.value(3));
        } else if (kind == QLatin1String("password")) {
            passwordReadings.append(fields.value(1));
            QVERIFY2(!fields.value(2).isEmpty(), qPrintable(line));
            QVERIFY2(typedCharactersIn(fields.value(2)).isEmpty(), qPrintable(line));
        } else if (kind == QLatin1String("event")) {
            QVERIFY2(typedCharactersIn(fields.value(4)).isEmpty(), qPrintable(line));
            if (fields.value(1) == QLatin1String("object:text-caret-moved") &&
                fields.value(2) == QLatin1String("password text"))
                ++caretMoves;
        }
    }
    QCOMPARE(passwordNodes, QStringList{QStringLiteral("Password:") + mask});
    QCOMPARE(passwordReadings, (QStringList{QStringLiteral("char"), QStringLiteral("word"),
                                            QStringLiteral("line"), QStringLiteral("selection")}));
    // A field that shows its text is read as it is.
    QCOMPARE(userNameNodes, QStringList{QStringLiteral("text:") + typedUserName});
    // The listener heard the typing: its silence about the password is no deafness.
    QVERIFY2(caretMoves >= typedPassword.size(), output.constData());
}

QTEST_MAIN(TestAtspiPassword)
#include "tst_atspipassword.moc"
