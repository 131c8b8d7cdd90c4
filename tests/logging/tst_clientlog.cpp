#include "launcher/clientlog.h"

#include <QTemporaryDir>
#include <QtTest>

// The streaming client's log cuts every line at its limit, however the line arrives.
class TestClientLog : public QObject
{
    Q_OBJECT

private slots:
    void longLinesCut_data();
    void longLinesCut();
};

namespace
{

// Letters in a cycle that does not divide the limit, so that no two pieces of a cut line
// are equal (equal lines in a row would be written once with a count).
QByteArray text(int size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i)
        bytes[i] = char('a' + i % 26);
    return bytes;
}

QList<QByteArray> pieces(const QByteArray &line)
{
    QList<QByteArray> cut;
    for (int start = 0; start < line.size(); start += ClientLog::maxLineBytes)
        cut.append(line.mid(start, ClientLog::maxLineBytes));
    return cut;
}

QList<QByteArray> inReads(const QByteArray &output, int readSize)
{
    QList<QByteArray> reads;
    for (int start = 0; start < output.size(); start += readSize)
        reads.append(output.mid(start, readSize));
    return reads;
}

} // namespace

void TestClientLog::longLinesCut_data()
{
    QTest::addColumn<QList<QByteArray>>("reads");
    QTest::addColumn<QList<QByteArray>>("lines");

    const QByteArray longLine = text(53000);
    QTest::newRow("53 KB line in one read")
        << QList<QByteArray>{longLine + "\nnext\n"} << pieces(longLine) + QList<QByteArray>{"next"};
    QTest::newRow("53 KB line over many reads")
        << inReads(longLine + "\nnext\n", 1000) << pieces(longLine) + QList<QByteArray>{"next"};
    QTest::newRow("line of the limit, its end in the next read")
        << QList<QByteArray>{text(ClientLog::maxLineBytes), "\nnext\n"}
        << QList<QByteArray>{text(ClientLog::maxLineBytes), "next"};
    QTest::newRow("line without its end") << QList<QByteArray>{"first\n", text(5000)}
                                          << QList<QByteArray>{"first"} + pieces(text(5000));
}

void TestClientLog::longLinesCut()
{
    QFETCH(QList<QByteArray>, reads);
    QFETCH(QList<QByteArray>, lines);
    QTemporaryDir folder;
    ClientLog log;
    log.setPath(folder.filePath("moonlight-client.log"));
    QVERIFY(log.begin(QStringLiteral("=== a game ===")));
    for (const QByteArray &read : reads)
        log.append(read);
    log.end();

    QFile file(log.path());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QList<QByteArray> written = file.readAll().split('\n');
    QCOMPARE(written.takeFirst(), QByteArray("=== a game ==="));
    QCOMPARE(written.takeLast(), QByteArray());
    QCOMPARE(written, lines);
}

QTEST_GUILESS_MAIN(TestClientLog)
#include "tst_clientlog.moc"
