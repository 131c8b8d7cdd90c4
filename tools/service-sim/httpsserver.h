#pragma once

#include "simoptions.h"

#include <QByteArray>
#include <QHash>
#include <QMap>
#include <QPointer>
#include <QSslCertificate>
#include <QSslKey>
#include <QTcpServer>
#include <QUrlQuery>
#include <functional>

class QSslSocket;

// A small HTTPS/1.1 server on 127.0.0.1: requests are answered by a handler and logged
// with the server's name. A connection carries one request, or with keep-alive as many
// as the client sends, answered in order.
class HttpsServer : public QTcpServer
{
    Q_OBJECT

public:
    struct Request {
        QByteArray method;
        QByteArray target; // path and query, as sent
        QString path;
        QUrlQuery query;
        QMap<QByteArray, QByteArray> headers; // names in lower case
    };
    struct Response {
        int status = 200;
        QByteArray contentType = "text/html; charset=UTF-8";
        QByteArray body;
        QMap<QByteArray, QByteArray> headers;
    };
    using Handler = std::function<Response(const Request &)>;
    struct Counts {
        int connections = 0;
        int handshakes = 0; // completed TLS handshakes
        int requests = 0;
    };

    HttpsServer(const QByteArray &name, const QSslCertificate &certificate, const QSslKey &key,
                Handler handler, QObject *parent = nullptr);

    bool start(quint16 port);
    void setHandler(Handler handler) { m_handler = std::move(handler); }
    // "https://127.0.0.1:<port>", or the public address when one is set.
    QString baseUrl() const;
    void setPublicAddress(const PublicAddress &address) { m_publicAddress = address; }
    QByteArray name() const { return m_name; }
    void setKeepAlive(bool keepAlive) { m_keepAlive = keepAlive; }
    void setAnswerDelay(int milliseconds) { m_answerDelayMs = milliseconds; }
    // While held, requests are read and answered only once the server is released.
    void hold() { m_held = true; }
    void release();
    const Counts &counts() const { return m_counts; }

protected:
    void incomingConnection(qintptr socketDescriptor) override;
    // Answers one request on its connection: by default with the handler's response, after
    // the answer delay; the connection then closes unless it is kept alive.
    virtual void respond(QSslSocket *socket, const Request &request);

private:
    struct Connection {
        QByteArray buffer;
        bool answering = false; // answers go out in order, so one request is served at a time
    };

    void serveNextRequest(QSslSocket *socket);
    void answer(QSslSocket *socket, const Request &request, const Response &response);

    QByteArray m_name; // a fixed word in the log lines; without one, requests are not logged
    QSslCertificate m_certificate;
    QSslKey m_key;
    Handler m_handler;
    bool m_keepAlive = false;
    int m_answerDelayMs = 0;
    bool m_held = false;
    QList<QPair<QPointer<QSslSocket>, Request>> m_heldRequests;
    PublicAddress m_publicAddress;
    Counts m_counts;
    QHash<QSslSocket *, Connection> m_connections;
};
