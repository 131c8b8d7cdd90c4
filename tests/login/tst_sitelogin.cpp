#include "core/clock.h"
#include "launcher/credentialstore.h"
#include "launcher/launchersettings.h"
#include "launcher/sitelogin.h"
#include "testenvironment.h"
#include "testservicesite.h"

#include <QtTest>

// The site login on its own: each reply is matched to the attempt that sent it.
class TestSiteLogin : public QObject
{
    Q_OBJECT

private slots:
    void overlappingAttemptsKeepTheirOwnCredentials();
};

void TestSiteLogin::overlappingAttemptsKeepTheirOwnCredentials()
{
    TemporaryHome home;
    // Two attempts in flight at once; the site refuses alice and accepts bob, so each
    // outcome shows whose credentials it carries.
    TestServiceSite site(QJsonObject{});
    const QByteArray page = TestServiceSite::envelope(QJsonObject{});
    site.server().setHandler([page](const TestHttpsServer::Request &request) {
        TestHttpsServer::Response response;
        response.status =
            request.headers.value("authorization").contains(QByteArray("alice:a-secret").toBase64())
                ? 401
                : 200;
        response.body = page;
        return response;
    });
    QVERIFY(site.start());
    LauncherSettings settings(std::make_shared<MemoryCredentialStore>(), home.settingsFilePath());
    SiteLogin login(settings, Clock::system());
    QSignalSpy succeeded(&login, &SiteLogin::loggedIn);
    QSignalSpy failed(&login, &SiteLogin::loginFailed);

    login.logIn(QStringLiteral("alice"), QStringLiteral("a-secret"));
    login.logIn(QStringLiteral("bob"), QStringLiteral("b:secret"));
    QCOMPARE(login.member(), QStringLiteral("bob"));
    QTRY_COMPARE_WITH_TIMEOUT(succeeded.count() + failed.count(), 2, 15000);

    QCOMPARE(succeeded.count(), 1);
    QCOMPARE(succeeded.constFirst(), (QList<QVariant>{"bob", "b:secret"}));
    QCOMPARE(failed.count(), 1);
    QCOMPARE(failed.constFirst(), (QList<QVariant>{"alice", "a-secret"}));
}

QTEST_MAIN(TestSiteLogin)
#include "tst_sitelogin.moc"
