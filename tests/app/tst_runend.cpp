#include "app/runend.h"
#include "heldcredentialstore.h"
#include "launcher/vandrel.h"
#include "testclock.h"

#include <QSignalSpy>
#include <QtTest>

// The end of a run waits for the credential store's queued requests, but no longer than its
// grace time: a keyring that never answers must not keep the program from ending.
class TestRunEnd : public QObject
{
    Q_OBJECT

private slots:
    void waitsForStoreWithinGrace_data();
    void waitsForStoreWithinGrace();
};

void TestRunEnd::waitsForStoreWithinGrace_data()
{
    QTest::addColumn<bool>("storeAnswers");
    QTest::newRow("store answers before the grace is over") << true;
    QTest::newRow("store never answers") << false;
}

void TestRunEnd::waitsForStoreWithinGrace()
{
    QFETCH(bool, storeAnswers);
    TestClock clock;
    const auto store = std::make_shared<HeldCredentialStore>();
    Vandrel vandrel(store, clock);
    store->writePassword(QStringLiteral("alice"), QStringLiteral("secret"));
    QVERIFY(!store->isIdle());

    RunEnd runEnd(vandrel, *store, clock);
    QSignalSpy finished(&runEnd, &RunEnd::finished);
    QVERIFY(runEnd.start());
    clock.advance(RunEnd::graceMs - 1);
    QCOMPARE(finished.count(), 0);
    if (storeAnswers) {
        store->answer();
        QCOMPARE(finished.count(), 1);
    }
    clock.advance(1);
    QCOMPARE(finished.count(), 1);
}

QTEST_MAIN(TestRunEnd)
#include "tst_runend.moc"
