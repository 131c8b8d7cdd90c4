#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QSslCertificate>
#include <QSslKey>
#include <QTcpServer>
#include <functional>

// A small HTTPS server on 127.0.0.1 for tests. It records every request and answers
// each with what the handler returns; the connection closes after the answer.
class TestHttpsServer : public QTcpServer
{
    Q_OBJECT

public:
    struct Request {
        QByteArray method;
        QByteArray target;                    // path and query, as sent
        QMap<QByteArray, QByteArray> headers; // names in lower case
    };
    struct Response {
        int status = 200;
        QByteArray body;
        QByteArray contentType = "text/html; charset=UTF-8";
        QMap<QByteArray, QByteArray> headers;
    };
    using Handler = std::function<Response(const Request &)>;

    // Serves with the test CA's server certificate, or with the self-signed one that
    // no client trusts.
    enum class Certificate { TrustedByTestCa, Untrusted };

    explicit TestHttpsServer(Certificate certificate = Certificate::TrustedByTestCa,
                             QObject *parent = nullptr);

    bool start();
    QString baseUrl() const; // "https://127.0.0.1:<port>"
    void setHandler(Handler handler) { m_handler = std::move(handler); }
    QList<Request> requests() const { return m_requests; }

signals:
    void requestReceived();

protected:
    void incomingConnection(qintptr socketDescriptor) override;

private:
    void serve(class QSslSocket *socket);

    QSslCertificate m_certificate;
    QSslKey m_key;
    Handler m_handler;
    QList<Request> m_requests;
};
