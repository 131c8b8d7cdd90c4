/*
 * Runs a SiteLogin against a TestServiceSite that answers with silence, a trickle, an endless body
 * or a huge declared length. Each attempt must fail as status 0 with a logged reason after exactly
 * one request. The saved login must stay unchanged, and no settings file may be written. A test
 * clock controls the transfer deadline, and cleanupTestCase checks the process's peak memory after
 * all the rows.
 */
#include "launcher/credentialstore.h"
#include "launcher/launchersettings.h"
#include "launcher/sitelogin.h"
#include "logcapture.h"
#include "testclock.h"
#include "testenvironment.h"
#include "testservicesite.h"

#include <QtTest>

// Registered so that the answer kind can be a QTest data column.
Q_DECLARE_METATYPE(HostileAnswer::Kind)

// The site login against a site that misbehaves on purpose: every attempt ends, like
// one that got no answer at all, and the saved login stays.
class TestHostileSite : public QObject
{
    Q_OBJECT

private slots:
    void attemptEndsWithoutAnAnswer_data();
    void attemptEndsWithoutAnAnswer();
    void cleanupTestCase();
};

void TestHostileSite::attemptEndsWithoutAnAnswer_data()
{
    QTest::addColumn<HostileAnswer::Kind>("answer");
    // Rows ended by the size limit never see their deadline pass, so only the limit ends them.
    QTest::addColumn<bool>("deadlinePasses");
    QTest::addColumn<QString>("reason");

    // For the silent and trickling rows the reason names the deadline, which the test reaches by
    // advancing the clock.
    const QString late = QStringLiteral("no complete answer within 20000 ms");
    QTest::newRow("never answers") << HostileAnswer::Kind::Silence << true << late;
    QTest::newRow("trickles") << HostileAnswer::Kind::Trickle << true << late;
    QTest::newRow("endless body") << HostileAnswer::Kind::EndlessBody << false
                                  << QStringLiteral(
                                         "answer larger than the limit of 1048576 bytes");
    // Declares 1073741824 bytes against a limit of 1048576, and the logged reason is the declared
    // length itself.
    QTest::newRow("declares a huge body")
        << HostileAnswer::Kind::HugeDeclaredBody << false
        << QStringLiteral("answer declares 1073741824 bytes, more than the limit of 1048576 bytes");
}

void TestHostileSite::attemptEndsWithoutAnAnswer()
{
    QFETCH(HostileAnswer::Kind, answer);
    QFETCH(bool, deadlinePasses);
    QFETCH(QString, reason);

    TemporaryHome home;
    TestServiceSite site(QJsonObject{});
    site.server().answerHostile("", answer);
    QVERIFY(site.start());
    // A saved login, carol, is set before an attempt as a different user, so the test can show
    // that a failed login leaves it in place.
    LauncherSettings settings(std::make_shared<MemoryCredentialStore>(), home.settingsFilePath());
    settings.setSavedUsername(QStringLiteral("carol"));
    settings.setSavedPassword(QStringLiteral("c-secret"));
    TestClock clock;
    SiteLogin login(settings, clock);
    QSignalSpy succeeded(&login, &SiteLogin::loggedIn);
    QSignalSpy failed(&login, &SiteLogin::loginFailed);
    LogCapture log;

    login.logIn(QStringLiteral("alice"), QStringLiteral("a-secret"));
    if (deadlinePasses) {
        // Waits for the one request to arrive, then moves the clock to one millisecond short of
        // the deadline and lets events run; no failure may be reported until the last millisecond
        // passes.
        QTRY_COMPARE_WITH_TIMEOUT(site.server().requests().size(), 1, 30000);
        clock.advance(login.transferTimeoutMs() - 1);
        QCoreApplication::processEvents();
        QCOMPARE(failed.count(), 0);
        clock.advance(1);
    }
    QTRY_COMPARE_WITH_TIMEOUT(failed.count(), 1, 30000);

    // loginFailed carries the attempted username and password.
    QCOMPARE(failed.constFirst(), (QList<QVariant>{"alice", "a-secret"}));
    QCOMPARE(succeeded.count(), 0);
    QCOMPARE(site.server().requests().size(), 1);
    QVERIFY(log.contains(QStringLiteral("Login failed, Wordpress status code was 0")));
    QVERIFY2(log.anyContains(reason), qPrintable(log.texts().join('\n')));
    QCOMPARE(settings.savedUsername(), QStringLiteral("carol"));
    QCOMPARE(settings.savedPassword(), QStringLiteral("c-secret"));
    // No settings file appears in the temporary home, so nothing was written to disk either.
    QVERIFY(!QFile::exists(home.settingsFilePath()));
}

// Every hostile site above was cut off long before it could fill the memory.
void TestHostileSite::cleanupTestCase()
{
    // The peak must be positive, which shows the measurement worked, and below 200 MiB.
    const qint64 peak = TestEnvironment::peakResidentBytes();
    QVERIFY(peak > 0);
    QVERIFY2(peak < 200 * 1024 * 1024, qPrintable(QString::number(peak)));
}

QTEST_MAIN(TestHostileSite)
#include "tst_hostilesite.moc"
