/*
 * Checks SecretRedactor::redact on one message per row, after registering that row's secret with
 * addSecret. A secret becomes [redacted] only as a whole quoted value, not among other words or
 * inside a longer value, and a short secret such as demo stays visible. A value with a quotation
 * mark and a backslash must match in its escaped, streamed form, and a bearer token is masked by
 * its form without being registered.
 */
#include "logging/secretredactor.h"

#include <QtTest>

// Masks a registered secret only where it is a whole value of a log line.
class TestSecretRedactor : public QObject
{
    Q_OBJECT

private slots:
    void redact_data();
    void redact();
};

void TestSecretRedactor::redact_data()
{
    QTest::addColumn<QString>("secret");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("written");

    const QString connecting =
        QStringLiteral(R"(Connecting to Vandrel firewall at "127.0.0.1:4000" with username "%1")");
    QTest::newRow("password among the launcher's words")
        << "firewall" << connecting.arg("alice") << connecting.arg("alice");
    QTest::newRow("password inside a longer value") << "firewall"
                                                    << R"(Opened "firewall.log")"
                                                    << R"(Opened "firewall.log")";
    QTest::newRow("password as a whole value")
        << "firewall" << connecting.arg("firewall") << connecting.arg("[redacted]");
    QTest::newRow("too short to hide: demo/demo")
        << "demo" << connecting.arg("demo") << connecting.arg("demo");
    QTest::newRow("quotation mark and backslash, as a value is streamed")
        << R"(pa"ss\word)"
        << R"(Trying to login as "pa\"ss\\word")"
        << R"(Trying to login as "[redacted]")";
    QTest::newRow("bearer token by its form") << "firewall"
                                              << "Authorization: Bearer abcdefghijkl0123"
                                              << "Authorization: Bearer [redacted]";
}

void TestSecretRedactor::redact()
{
    QFETCH(QString, secret);
    QFETCH(QString, message);
    QFETCH(QString, written);

    // The test never removes a secret, so each row runs with the secrets of the rows before it
    // still registered.
    SecretRedactor::addSecret(secret);
    QCOMPARE(SecretRedactor::redact(message), written);
}

QTEST_APPLESS_MAIN(TestSecretRedactor)
#include "tst_secretredactor.moc"
