/*
 * Tests that the disk cache, when an entry's file is replaced by something spoiled, either drops
 * the entry or returns its stored bytes, and never changes a file outside its folder. Each
 * spoiledEntry row writes a good entry and reads it back. It then keeps the file's bytes as a
 * header plus the body and puts a FIFO, a link, an oversized body or a compressed body in the
 * file's place. The test reads once more and then checks that a fresh write takes the place again.
 * oldestGoPastTheLimit backdates the first of three 4 MiB entries and expects only that one to be
 * gone.
 */
#include "testclock.h"
#include "twitch/twitchdiskcache.h"

#include <QDirIterator>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>
#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

// The Twitch disk cache reads what it finds on disk at start-up, on the interface thread:
// whatever a sync tool or a bad disk put in an entry's place must neither hang nor bloat
// the launcher, nor lead it to read a file elsewhere.
class TestTwitchDiskCache : public QObject
{
    Q_OBJECT

private slots:
    void spoiledEntry_data();
    void spoiledEntry();
    void oldestGoPastTheLimit();
};

namespace
{

// Each value is one way the entry file is replaced before the second read.
enum class Spoil { Fifo, LinkOutside, OneByteTooLarge, FarTooLarge, CompressedBomb };

constexpr qint64 readLimit = 4096;

// Recurses and includes QDir::System, so a FIFO or a broken link is still found; returns an empty
// string when nothing is there. The test relies on one write producing exactly one file.
QString onlyFile(const QString &directory)
{
    QDirIterator files(directory, QDir::Files | QDir::System, QDirIterator::Subdirectories);
    return files.hasNext() ? files.next() : QString();
}

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// True only if the file opened truncated and every byte was written.
bool put(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(bytes) == bytes.size();
}

// QFileInfo::exists follows links, so a link whose target is gone would look absent; isSymLink
// still reports it.
bool existsEvenAsLink(const QString &path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

} // namespace

// Lets the QTest data columns hold Spoil values.
Q_DECLARE_METATYPE(Spoil)

void TestTwitchDiskCache::spoiledEntry_data()
{
    QTest::addColumn<Spoil>("spoil");
    QTest::addColumn<bool>("dropped");

#ifdef Q_OS_UNIX
    // These two rows are added only on Unix, where mkfifo comes from sys/stat.h.
    QTest::newRow("FIFO") << Spoil::Fifo << true;
    QTest::newRow("link to a good entry outside") << Spoil::LinkOutside << true;
#endif
    QTest::newRow("body one byte too large") << Spoil::OneByteTooLarge << true;
    QTest::newRow("file far too large") << Spoil::FarTooLarge << true;
    // A megabyte of zeros compressed fits the limit: read as stored, never expanded.
    QTest::newRow("compressed bomb") << Spoil::CompressedBomb << false;
}

void TestTwitchDiskCache::spoiledEntry()
{
    QFETCH(Spoil, spoil);
    QFETCH(bool, dropped);
    QTemporaryDir folder;
    QTemporaryDir outside;
    TestClock clock;
    const QUrl address(QStringLiteral("https://static-cdn.example/art-150x200.png"));
    const QByteArray body("the picture");

    TwitchDiskCache cache(folder.path(), clock);
    cache.write(address, body);
    QCOMPARE(cache.read(address, readLimit), body);
    const QString path = onlyFile(folder.path());
    const QByteArray entry = contents(path);
    QVERIFY(entry.endsWith(body));
    // Whatever the cache stores before the body, reused so that each spoiled file differs from a
    // good one only in its body.
    const QByteArray header = entry.left(entry.size() - body.size());

    QByteArray spoiledBody;
    const QString outsideFile = outside.filePath(QStringLiteral("secret"));
    // A byte-identical good entry outside the folder: a link to it is still expected to be
    // dropped, and it must come through every row unchanged.
    QVERIFY(put(outsideFile, entry));
    // Freed so that each replacement sits at the entry's exact path.
    QVERIFY(QFile::remove(path));
    switch (spoil) {
    case Spoil::Fifo:
#ifdef Q_OS_UNIX
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
#endif
        break;
    case Spoil::LinkOutside:
        QVERIFY(QFile::link(outsideFile, path));
        break;
    case Spoil::OneByteTooLarge:
        // With readLimit 4096 the body is 4097 bytes, one past the limit.
        QVERIFY(put(path, header + QByteArray(readLimit + 1, 'x')));
        break;
    case Spoil::FarTooLarge:
        // 262144 bytes of body, 64 times the limit.
        QVERIFY(put(path, header + QByteArray(64 * readLimit, 'x')));
        break;
    case Spoil::CompressedBomb:
        // Only expanding these bytes would exceed the limit. The expected read is the stored
        // compressed bytes themselves.
        spoiledBody = qCompress(QByteArray(1024 * 1024, '\0'), 9);
        QVERIFY(spoiledBody.size() < readLimit);
        QVERIFY(put(path, header + spoiledBody));
        break;
    }

    const QByteArray read = cache.read(address, readLimit);
    if (dropped) {
        QVERIFY(read.isEmpty());
        // A dropped entry is also removed from disk, including a dangling link.
        QVERIFY(!existsEvenAsLink(path));
    } else {
        QCOMPARE(read, spoiledBody);
    }
    // Dropping a link must remove the link and not its target.
    QCOMPARE(contents(outsideFile), entry);

    // The place is free again for a good entry.
    cache.write(address, body);
    // After the spoiled entry is handled, a new write at the same address must read back intact.
    QCOMPARE(cache.read(address, readLimit), body);
}

void TestTwitchDiskCache::oldestGoPastTheLimit()
{
    QTemporaryDir folder;
    TestClock clock;
    TwitchDiskCache cache(folder.path(), clock);
    // Three entries of 4 MiB each, 12 MiB in all.
    const QByteArray picture(4 * 1024 * 1024, 'p');
    const QUrl oldest(QStringLiteral("https://static-cdn.example/oldest.png"));
    cache.write(oldest, picture);
    // Dated an hour back, so that it is the oldest by any file system's time steps.
    QFile file(onlyFile(folder.path()));
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(-3600),
                             QFileDevice::FileModificationTime));
    file.close();

    const QUrl newer(QStringLiteral("https://static-cdn.example/newer.png"));
    const QUrl newest(QStringLiteral("https://static-cdn.example/newest.png"));
    cache.write(newer, picture);
    cache.write(newest, picture);

    // The backdated entry is expected to be evicted and both newer ones kept.
    QVERIFY(cache.read(oldest, picture.size()).isEmpty());
    QCOMPARE(cache.read(newer, picture.size()), picture);
    QCOMPARE(cache.read(newest, picture.size()), picture);
}

QTEST_GUILESS_MAIN(TestTwitchDiskCache)
#include "tst_twitchdiskcache.moc"
