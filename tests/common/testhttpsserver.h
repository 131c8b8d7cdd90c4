#pragma once

#include "httpsserver.h"

#include <QList>

// An HTTPS server on 127.0.0.1 for tests, serving with the test CA's certificate. It
// records every request and answers each with what the handler returns; the
// connection closes after the answer.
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
    QList<Request> requests() const { return m_requests; }
    void clearRequests() { m_requests.clear(); }

signals:
    void requestReceived();

private:
    Handler m_handler;
    QList<Request> m_requests;
};
