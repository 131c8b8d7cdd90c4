#pragma once

#include <QByteArray>
#include <QHash>
#include <QMap>
#include <QSslCertificate>
#include <QSslKey>
#include <QTcpServer>
#include <QUrlQuery>
#include <functional>

class QSslSocket;

// A small HTTPS/1.1 server on 127.0.0.1: one request per connection, answered by a
// handler and logged with the server's name.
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

    HttpsServer(const QByteArray &name, const QSslCertificate &certificate, const QSslKey &key,
                Handler handler, QObject *parent = nullptr);

    bool start(quint16 port);
    void setHandler(Handler handler) { m_handler = std::move(handler); }
    QString baseUrl() const; // "https://127.0.0.1:<port>"

protected:
    void incomingConnection(qintptr socketDescriptor) override;
    // Answers one request on its connection: by default with the handler's response,
    // after which the connection closes.
    virtual void respond(QSslSocket *socket, const Request &request);

private:
    void readRequest(QSslSocket *socket);

    QByteArray m_name; // a fixed word in the log lines; without one, requests are not logged
    QSslCertificate m_certificate;
    QSslKey m_key;
    Handler m_handler;
    QHash<QSslSocket *, QByteArray> m_buffers;
};
