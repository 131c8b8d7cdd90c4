/*
 * Serves HTTP/1.1 over TLS on loopback. incomingConnection wraps each socket in a QSslSocket with
 * the server's certificate and key, and readyRead appends to that connection's buffer and calls
 * serveNextRequest. That method waits for the whole head and Content-Length body, then parks the
 * request while the server is held or passes it to respond. respond asks the handler and answers
 * at once or after the delay. A connection has one request in flight; answer clears that flag and
 * serves the next buffered request, or closes when keep-alive is off.
 */
#include "httpsserver.h"

#include <QDebug>
#include <QSslSocket>
#include <QTimer>
#include <QUrl>

namespace
{

const int maxHeaderBytes = 64 * 1024;

QByteArray reasonPhrase(int status)
{
    switch (status) {
    case 200:
        return "OK";
    case 301:
        return "Moved Permanently";
    case 302:
        return "Found";
    case 400:
        return "Bad Request";
    case 401:
        return "Unauthorized";
    case 404:
        return "Not Found";
    case 429:
        return "Too Many Requests";
    case 500:
        return "Internal Server Error";
    default:
        // A code not listed still gets a status line, with this generic phrase.
        return "Status";
    }
}

HttpsServer::Request parseRequest(const QByteArray &head)
{
    // Splitting on '\n' alone leaves each '\r', which the trimmed calls below remove.
    const QList<QByteArray> lines = head.split('\n');
    // "GET /helix/games?id=5 HTTP/1.1" gives method "GET" and target "/helix/games?id=5"; a
    // missing part comes out empty through value().
    const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
    const QUrl target(QString::fromUtf8(requestLine.value(1)));
    HttpsServer::Request request;
    request.method = requestLine.value(0);
    request.target = requestLine.value(1);
    request.path = target.path();
    request.query = QUrlQuery(target);
    for (int i = 1; i < lines.size(); ++i) {
        const int colon = lines.at(i).indexOf(':');
        // Lines without a colon, or starting with one, are skipped; a repeated header keeps its
        // last value, since QMap::insert replaces.
        if (colon > 0)
            request.headers.insert(lines.at(i).left(colon).trimmed().toLower(),
                                   lines.at(i).mid(colon + 1).trimmed());
    }
    return request;
}

bool wantsClose(const HttpsServer::Request &request)
{
    // Only "close", in any case, counts; a missing header reads as empty.
    return request.headers.value("connection").toLower() == "close";
}

QByteArray serialise(const HttpsServer::Response &response, bool keepAlive)
{
    QByteArray answer = "HTTP/1.1 " + QByteArray::number(response.status) + " " +
                        reasonPhrase(response.status) + "\r\n";
    answer += "Content-Type: " + response.contentType + "\r\n";
    answer += "Content-Length: " + QByteArray::number(response.body.size()) + "\r\n";
    answer += keepAlive ? "Connection: keep-alive\r\n" : "Connection: close\r\n";
    for (auto it = response.headers.cbegin(); it != response.headers.cend(); ++it)
        answer += it.key() + ": " + it.value() + "\r\n";
    return answer + "\r\n" + response.body;
}

} // namespace

HttpsServer::HttpsServer(const QByteArray &name, const QSslCertificate &certificate,
                         const QSslKey &key, Handler handler, QObject *parent)
    : QTcpServer(parent), m_name(name), m_certificate(certificate), m_key(key),
      m_handler(std::move(handler))
{
}

bool HttpsServer::start(quint16 port)
{
    if (!listen(QHostAddress::LocalHost, port)) {
        qCritical() << m_name.constData() << "cannot listen on port" << port << errorString();
        return false;
    }
    if (!m_name.isEmpty())
        qDebug() << m_name.constData() << "listening on port" << serverPort();
    return true;
}

QString HttpsServer::baseUrl() const
{
    if (m_publicAddress.isSet())
        return QStringLiteral("https://%1:%2").arg(m_publicAddress.host).arg(m_publicAddress.port);
    return QStringLiteral("https://127.0.0.1:%1").arg(serverPort());
}

void HttpsServer::incomingConnection(qintptr socketDescriptor)
{
    auto *socket = new QSslSocket(this);
    if (!socket->setSocketDescriptor(socketDescriptor)) {
        delete socket;
        return;
    }
    socket->setLocalCertificate(m_certificate);
    socket->setPrivateKey(m_key);
    socket->setPeerVerifyMode(QSslSocket::VerifyNone); // clients send no certificate
    ++m_counts.connections;
    connect(socket, &QSslSocket::encrypted, this, [this] { ++m_counts.handshakes; });
    connect(socket, &QSslSocket::readyRead, this, [this, socket] {
        // operator[] creates the connection's entry on its first data.
        m_connections[socket].buffer += socket->readAll();
        serveNextRequest(socket);
    });
    connect(socket, &QSslSocket::disconnected, socket, &QObject::deleteLater);
    // The entry lives until the socket is destroyed, so bytes buffered during an answer are kept.
    connect(socket, &QObject::destroyed, this, [this, socket] { m_connections.remove(socket); });
    connect(socket, qOverload<const QList<QSslError> &>(&QSslSocket::sslErrors), socket,
            [this, socket](const QList<QSslError> &errors) {
                qWarning() << m_name.constData() << "TLS error:" << errors.value(0).errorString();
                socket->abort();
            });
    socket->startServerEncryption();
}

void HttpsServer::serveNextRequest(QSslSocket *socket)
{
    Connection &connection = m_connections[socket];
    // Bytes that arrive during an answer stay buffered until answer calls back here.
    if (connection.answering)
        return;
    const int headEnd = connection.buffer.indexOf("\r\n\r\n");
    if (headEnd < 0) {
        // A head over 64 KiB without its blank line ends the connection.
        if (connection.buffer.size() > maxHeaderBytes)
            socket->abort();
        return;
    }
    const Request request = parseRequest(connection.buffer.left(headEnd));
    // A missing or non-numeric Content-Length reads as 0. With the head ending at 100 and a length
    // of 20, 124 bytes are needed. The body is removed from the buffer and never reaches the
    // handler.
    const int bodyBytes = request.headers.value("content-length").toInt();
    if (connection.buffer.size() < headEnd + 4 + bodyBytes)
        return;
    connection.buffer.remove(0, headEnd + 4 + bodyBytes);
    // Set even when held, so later requests on the same connection wait behind the held one.
    connection.answering = true;
    ++m_counts.requests;
    if (m_held) {
        m_heldRequests.append({socket, request});
        return;
    }
    respond(socket, request);
}

void HttpsServer::release()
{
    m_held = false;
    // The list is emptied before answering. A socket closed while its request was held is null by
    // now and is skipped.
    const QList<QPair<QPointer<QSslSocket>, Request>> held = std::exchange(m_heldRequests, {});
    for (const auto &[socket, request] : held) {
        if (socket)
            respond(socket, request);
    }
}

void HttpsServer::respond(QSslSocket *socket, const Request &request)
{
    const Response response = m_handler(request);
    if (m_answerDelayMs <= 0) {
        answer(socket, request, response);
        return;
    }
    // The socket as context: a client that leaves before the answer cancels it.
    QTimer::singleShot(m_answerDelayMs, socket,
                       [this, socket, request, response] { answer(socket, request, response); });
}

void HttpsServer::answer(QSslSocket *socket, const Request &request, const Response &response)
{
    if (!m_name.isEmpty())
        qDebug() << m_name.constData() << request.method.constData() << request.path
                 << request.query.toString(QUrl::FullyDecoded) << "answered" << response.status;
    // Keep-alive needs both the server's setting and a client that did not ask to close.
    const bool keepAlive = m_keepAlive && !wantsClose(request);
    socket->write(serialise(response, keepAlive));
    if (!keepAlive) {
        // No more requests are read from a connection that is closing.
        disconnect(socket, &QSslSocket::readyRead, this, nullptr);
        socket->disconnectFromHost();
        return;
    }
    m_connections[socket].answering = false;
    // Serves a request that arrived complete while this one was being answered.
    serveNextRequest(socket);
}
