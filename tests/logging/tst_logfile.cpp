/*
 * Tests LogFile, the launcher's own log, together with SecretRedactor's part in it. Each test
 * makes a LogFile in a temporary directory and either writes to it directly or installs it so that
 * qDebug and qWarning output goes through it until uninstall. fileLines reads a written file back
 * as non-empty lines for comparison. The checks cover the line format, how many files are kept,
 * rotation at a size limit, masking of secrets in the file and on the console, messages sent
 * before open, and the collapsing of repeated messages.
 */
#include "logcapture.h"
#include "logging/logfile.h"
#include "logging/secretredactor.h"

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

// The log file for support: one per run, timed lines, the newest ten kept, rotated at a size
// limit, and no secret in it or on the console.
class TestLogFile : public QObject
{
    Q_OBJECT

private slots:
    void linesCarryTimeAndLevel();
    void newestTenAreKept();
    void rotatesAtItsLimit();
    void secretsNeverReachALog_data();
    void secretsNeverReachALog();
    void noFileBeforeOpen();
    void repeatedMessagesCounted();
};

namespace
{

QStringList fileLines(const QString &path)
{
    // Returns an empty list when the file cannot be opened, so a missing file compares as having
    // no lines; the trailing newline yields no empty entry.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
}

} // namespace

void TestLogFile::linesCarryTimeAndLevel()
{
    QTemporaryDir dir;
    LogFile log(dir.path());
    QVERIFY(log.open());
    LogFile::install(&log);
    qDebug() << "Trying to login as" << QStringLiteral("alice");
    qWarning() << "Login failed, Wordpress status code was" << 401;
    LogFile::uninstall();

    const QStringList lines = fileLines(log.path());
    QCOMPARE(lines.size(), 2);
    // A local date and time to the millisecond, a space, then the level name and a colon.
    const QRegularExpression timed(
        QStringLiteral("^\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d\\.\\d{3} (debug|warning): "));
    QVERIFY2(timed.match(lines.at(0)).hasMatch(), qPrintable(lines.at(0)));
    // qDebug's quoting of a QString shows up in the file, so alice appears in quotes.
    QVERIFY(lines.at(0).endsWith(" debug: Trying to login as \"alice\""));
    QVERIFY(lines.at(1).endsWith(" warning: Login failed, Wordpress status code was 401"));
    QVERIFY(QFileInfo(log.path()).fileName().startsWith("launcher-"));
}

void TestLogFile::newestTenAreKept()
{
    QTemporaryDir dir;
    QStringList older;
    // Twelve earlier runs, each with an older ".1" part, numbered so that sorting by name puts run
    // 0 first and oldest.
    for (int run = 0; run < 12; ++run) {
        const QString name =
            QStringLiteral("launcher-20260101-0000%1.log").arg(run, 2, 10, QChar('0'));
        QFile file(dir.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QFile olderPart(dir.filePath(name + ".1"));
        QVERIFY(olderPart.open(QIODevice::WriteOnly));
        older << name;
    }
    // A file of another name that the pruning must leave alone.
    QFile other(dir.filePath("moonlight-client.log"));
    QVERIFY(other.open(QIODevice::WriteOnly));

    LogFile log(dir.path());
    QVERIFY(log.open());
    // With the new log counted in, keptFiles launcher logs remain: of twelve old logs plus the new
    // one, the three oldest go, so older.at(3) is the first one kept.
    const QStringList kept =
        QDir(dir.path()).entryList({"launcher-*.log"}, QDir::Files, QDir::Name);
    QCOMPARE(kept.size(), LogFile::keptFiles);
    QCOMPARE(kept.constLast(), QFileInfo(log.path()).fileName());
    QCOMPARE(kept.constFirst(), older.at(3));
    // A file's older part goes with it.
    QVERIFY(!QFile::exists(dir.filePath(older.at(2) + ".1")));
    QVERIFY(QFile::exists(dir.filePath(older.at(3) + ".1")));
    QVERIFY(other.exists());
}

// A long run keeps its latest lines: at its limit the file becomes ".1", replacing the
// older one, and a new file starts; no line is lost at the change.
void TestLogFile::rotatesAtItsLimit()
{
    QTemporaryDir dir;
    // A limit of 400 bytes, small enough that fifty lines make the file roll over several times.
    LogFile log(dir.path(), 400);
    QVERIFY(log.open());
    const int written = 50;
    for (int line = 0; line < written; ++line)
        log.write(QtDebugMsg, QStringLiteral("line %1 of a chatty run").arg(line));

    const QStringList older = fileLines(log.path() + ".1");
    const QStringList newer = fileLines(log.path());
    QVERIFY(!older.isEmpty());
    QVERIFY(!newer.isEmpty());
    const QStringList kept = older + newer;
    for (int i = 0; i < kept.size(); ++i) {
        const int expected = written - kept.size() + i;
        QVERIFY2(kept.at(i).endsWith(QStringLiteral(" line %1 of a chatty run").arg(expected)),
                 qPrintable(kept.at(i)));
    }
    for (const QString &path : {log.path(), log.path() + ".1"})
        QVERIFY(QFileInfo(path).size() <= 400);
    // Only the current file and one ".1" exist, so each rotation replaced the previous older part.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), 2);
}

void TestLogFile::secretsNeverReachALog_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("secret");

    // A registered password in quotes, credentials after Basic and Bearer, and the same Bearer
    // header in lower case.
    QTest::newRow("registered password") << R"(Login with "Tr0ub4dor&3" failed)"
                                         << "Tr0ub4dor&3";
    QTest::newRow("basic credentials") << "header Authorization: Basic YWxpY2U6c2VjcmV0"
                                       << "YWxpY2U6c2VjcmV0";
    QTest::newRow("bearer token") << "Authorization: Bearer abcdefghijkl0123"
                                  << "abcdefghijkl0123";
    QTest::newRow("lower case") << "authorization: bearer abcdefghijkl0123"
                                << "abcdefghijkl0123";
}

void TestLogFile::secretsNeverReachALog()
{
    QFETCH(QString, message);
    QFETCH(QString, secret);
    // The password is registered before anything is logged; the same secret is added again for
    // every row.
    SecretRedactor::addSecret(QStringLiteral("Tr0ub4dor&3"));
    QTemporaryDir dir;
    LogFile log(dir.path());
    QVERIFY(log.open());
    // Created before the file is installed, so the check below also covers what reaches the
    // console.
    LogCapture console;
    LogFile::install(&log);
    qWarning().noquote() << message;
    LogFile::uninstall();

    const QStringList lines = fileLines(log.path());
    QCOMPARE(lines.size(), 1);
    QVERIFY2(!lines.constFirst().contains(secret), qPrintable(lines.constFirst()));
    QVERIFY(lines.constFirst().contains("[redacted]"));
    QVERIFY(!console.anyContains(secret));
}

// A run that ends early leaves nothing; once opened, the file starts with what came before.
void TestLogFile::noFileBeforeOpen()
{
    QTemporaryDir dir;
    const QString folder = dir.filePath("logs");
    {
        // A LogFile that is never opened creates no folder, even when a message is sent through
        // it.
        LogFile early(folder);
        LogFile::install(&early);
        qDebug() << "Vandrel launcher v0.7";
        LogFile::uninstall();
    }
    QVERIFY(!QDir(folder).exists());

    LogFile log(folder);
    LogFile::install(&log);
    // Sent before open and expected in the file once it opens, ahead of the later line.
    qDebug() << "before the window";
    QVERIFY(log.open());
    qDebug() << "after the window";
    LogFile::uninstall();
    const QStringList lines = fileLines(log.path());
    QCOMPARE(lines.size(), 2);
    QVERIFY(lines.at(0).endsWith(" debug: before the window"));
    QVERIFY(lines.at(1).endsWith(" debug: after the window"));
    const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup |
                                            QFileDevice::ReadOther | QFileDevice::WriteOther;
    QCOMPARE(QFileInfo(log.path()).permissions() & others, QFileDevice::Permissions());
}

// A flood of the same line, as a control server that repeats itself causes: one line and
// a count, on the console and in the file alike.
void TestLogFile::repeatedMessagesCounted()
{
    QTemporaryDir dir;
    LogFile log(dir.path());
    QVERIFY(log.open());
    LogCapture console;
    LogFile::install(&log);
    // 100000 identical debug lines collapse into the first one plus a count of 99999, written once
    // a different message arrives.
    for (int i = 0; i < 100000; ++i)
        qDebug() << "Got string" << QStringLiteral("KEEPALIVE") << "from Vandrel firewall";
    qWarning() << "An error occured on connection to Firewall at" << QStringLiteral("1.2.3.4:9");
    // Three repeats give the line plus "repeated 2 more times", even though nothing different
    // follows them before uninstall.
    for (int i = 0; i < 3; ++i)
        qDebug() << "Disconnecting from Vandrel firewall";
    LogFile::uninstall();

    const QStringList expected{"Got string \"KEEPALIVE\" from Vandrel firewall",
                               "The message above was repeated 99999 more times",
                               "An error occured on connection to Firewall at \"1.2.3.4:9\"",
                               "Disconnecting from Vandrel firewall",
                               "The message above was repeated 2 more times"};
    QCOMPARE(console.texts(), expected);
    QStringList written;
    for (const QString &line : fileLines(log.path()))
        written.append(line.section(QStringLiteral(": "), 1));
    QCOMPARE(written, expected);
}

QTEST_GUILESS_MAIN(TestLogFile)
#include "tst_logfile.moc"
