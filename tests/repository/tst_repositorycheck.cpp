/*
 * Stages a throwaway git repository for each data row and runs the repository check script on it
 * with the configured Python interpreter. Each repository holds an ordinary source, an allow list
 * and one candidate file. The data function pairs each candidate with the expected verdict. The
 * test function writes the files, stages them with git, and compares the script's exit code and
 * standard error with that verdict.
 */
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

// Runs the repository check on scratch repositories, each staged with one kind of file
// that must not be committed next to an ordinary source.
class RepositoryCheckTest : public QObject
{
    Q_OBJECT

private slots:
    void refusesWhatMustNotBeCommitted_data();
    void refusesWhatMustNotBeCommitted();

private:
    static QByteArray elfHeader(quint16 type);
};

// Builds a 64-byte header: 7 identification bytes, 9 zero bytes, the two-byte e_type low byte
// first, then 46 zero bytes. For type 4, offsets 16 and 17 hold 0x04 and 0x00.
QByteArray RepositoryCheckTest::elfHeader(quint16 type)
{
    // 64-bit little-endian identification, then e_type.
    QByteArray header("\x7f"
                      "ELF\x02\x01\x01",
                      7);
    header.append(QByteArray(9, '\0'));
    header.append(char(type & 0xff));
    header.append(char(type >> 8));
    header.append(QByteArray(46, '\0'));
    return header;
}

void RepositoryCheckTest::refusesWhatMustNotBeCommitted_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QByteArray>("allowList");
    QTest::addColumn<bool>("refused");

    // One byte past 1 MiB. Next to the row of exactly 1,048,576 bytes, which passes, this pins the
    // limit as strictly greater than 1 MiB.
    const QByteArray large(1024 * 1024 + 1, 'x');
    const QByteArray comment("# none\n");
    QTest::newRow("a small source")
        << "src/extra.cpp" << QByteArray("int x;\n") << comment << false;
    QTest::newRow("exactly 1 MiB")
        << "res/exact.bin" << QByteArray(1024 * 1024, 'x') << comment << false;
    QTest::newRow("over 1 MiB") << "res/big.png" << large << comment << true;
    QTest::newRow("over 1 MiB, allowed")
        << "res/big.png" << large << QByteArray("# why\nres/big.*\n") << false;
    // A pattern that sits behind # must not count as an allowance, so this row still expects a
    // refusal.
    QTest::newRow("a commented-out allowance")
        << "res/big.png" << large << QByteArray("# res/big.png\n") << true;
    QTest::newRow("core dump named core") << "core" << elfHeader(4) << comment << true;
    QTest::newRow("core dump under another name")
        << "docs/notes.dat" << elfHeader(4) << QByteArray("# none\ndocs/*\n") << true;
    QTest::newRow("a small ELF program") << "tools/helper" << elfHeader(2) << comment << false;
    QTest::newRow("a build folder")
        << "build-release/CMakeCache.txt" << QByteArray("x\n") << comment << true;
    QTest::newRow("an object file")
        << "src/launcher/vandrel.o" << QByteArray("x\n") << comment << true;
}

void RepositoryCheckTest::refusesWhatMustNotBeCommitted()
{
    QFETCH(QString, path);
    QFETCH(QByteArray, content);
    QFETCH(QByteArray, allowList);
    QFETCH(bool, refused);

    QTemporaryDir repository;
    QVERIFY(repository.isValid());
    const auto write = [&](const QString &relativePath, const QByteArray &bytes) {
        const QString fullPath = repository.filePath(relativePath);
        QDir().mkpath(QFileInfo(fullPath).path());
        QFile file(fullPath);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    };
    write("src/main.cpp", "int main() { return 0; }\n");
    write("tools/large-files.allow", allowList);
    write(path, content);

    QProcess git;
    git.setWorkingDirectory(repository.path());
    for (const QStringList &arguments :
         {QStringList{"init", "-q"}, QStringList{"add", "-f", "."}}) {
        git.start(VANDREL_GIT, arguments);
        QVERIFY(git.waitForFinished());
        QCOMPARE(git.exitCode(), 0);
    }

    QProcess check;
    check.start(VANDREL_PYTHON, {VANDREL_CHECK_REPOSITORY, repository.path()});
    QVERIFY(check.waitForFinished());
    const QByteArray complaint = check.readAllStandardError();
    // A refusal must exit with 1 and name the path on standard error. An accepted repository must
    // exit with 0 and print nothing there.
    QCOMPARE(check.exitCode(), refused ? 1 : 0);
    if (refused)
        QVERIFY2(complaint.contains(path.toUtf8()), complaint.constData());
    else
        QVERIFY2(complaint.isEmpty(), complaint.constData());
}

QTEST_GUILESS_MAIN(RepositoryCheckTest)
#include "tst_repositorycheck.moc"
