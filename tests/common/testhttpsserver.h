#pragma once

#include "hostileanswer.h"
#include "httpsserver.h"

#include <QList>
#include <QMap>

// An HTTPS server on 127.0.0.1 for tests, serving with the test CA's certificate. It
// records every request and answers each with what the handler returns, or with a
// hostile answer where one is set; the connection closes after the answer.
class TestHttpsServer : public HttpsServer
{
    Q_OBJECT

public:
    // Serves with the test CA's server certificate, or with the self-signed one that
    // no client trusts.
    enum class Certificate { TrustedByTestCa, Untrusted };

    explicit TestHttpsServer(Certificate certificate = Certificate::TrustedByTestCa,
                             QObject *parent = nullptr);

    bool start() { return HttpsServer::start(0); }
    void setHandler(Handler handler) { m_handler = std::move(handler); }
    // Requests whose target starts with `targetPrefix` ("" for every request) get the
    // hostile answer instead of the handler's, until answerWell is called.
    void answerHostile(const QByteArray &targetPrefix, HostileAnswer::Kind kind);
    void answerWell() { m_hostileAnswers.clear(); }
    QList<Request> requests() const { return m_requests; }
    void clearRequests() { m_requests.clear(); }

signals:
    void requestReceived();

protected:
    void respond(QSslSocket *socket, const Request &request) override;

private:
    Handler m_handler;
    QMap<QByteArray, HostileAnswer::Kind> m_hostileAnswers;
    QList<Request> m_requests;
};
