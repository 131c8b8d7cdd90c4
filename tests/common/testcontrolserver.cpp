/*
 * Runs a local TCP server that gives each accepted socket a Connection. Connections are kept in
 * arrival order and never removed, so their indices and received bytes outlive closed sockets.
 * accept() wires each socket's readyRead to read(), which records the bytes and hands every
 * complete line to the line handler. Each Connection holds its socket through a QPointer, so every
 * Connection method does nothing once the socket has been deleted after its disconnect.
 */
#include "testcontrolserver.h"

#include <QTcpSocket>
#include <algorithm>

bool TestControlServer::Connection::isOpen() const
{
    // False once the socket is deleted, and in any state other than connected, such as after
    // disconnectFromHost.
    return m_socket && m_socket->state() == QAbstractSocket::ConnectedState;
}

void TestControlServer::Connection::send(const QByteArray &bytes)
{
    if (m_socket)
        m_socket->write(bytes);
}

void TestControlServer::Connection::flood()
{
    // One 64 KiB chunk shared by every flood; it holds no '\n', so the peer never receives a
    // complete line.
    static const QByteArray chunk(64 * 1024, 'x');
    QTcpSocket *socket = m_socket;
    if (!socket)
        return;
    // A new chunk is written only when less than one chunk is still queued, so at most about two
    // wait at once. The socket is the connection's context, so the refilling ends with it.
    QObject::connect(socket, &QTcpSocket::bytesWritten, socket, [socket] {
        if (socket->bytesToWrite() < chunk.size())
            socket->write(chunk);
    });
    socket->write(chunk);
}

void TestControlServer::Connection::close()
{
    if (m_socket)
        m_socket->disconnectFromHost();
}

void TestControlServer::Connection::stopReading()
{
    if (!m_socket)
        return;
    m_reading = false;
    // A 4096-byte system receive buffer fills after little data, so the peer's writes stall soon.
    m_socket->setSocketOption(QAbstractSocket::ReceiveBufferSizeSocketOption, 4096);
    // Qt stops taking bytes from the system once its own buffer is full.
    m_socket->setReadBufferSize(1);
}

void TestControlServer::Connection::resumeReading()
{
    if (!m_socket)
        return;
    m_reading = true;
    // The bytes waiting in the system make the socket report readyRead again.
    m_socket->setReadBufferSize(0);
}

TestControlServer::TestControlServer(QObject *parent) : QObject(parent)
{
    connect(&m_server, &QTcpServer::newConnection, this, &TestControlServer::accept);
}

TestControlServer::~TestControlServer()
{
    // Cutting each socket's connections to this server before deleting it keeps its readyRead and
    // disconnected lambdas from running on a server being destroyed.
    for (Connection *connection : qAsConst(m_connections)) {
        if (connection->m_socket) {
            connection->m_socket->disconnect(this);
            delete connection->m_socket;
        }
    }
    qDeleteAll(m_connections);
}

bool TestControlServer::start()
{
    return m_server.listen(QHostAddress::LocalHost, 0);
}

QString TestControlServer::address() const
{
    return QStringLiteral("127.0.0.1:%1").arg(m_server.serverPort());
}

int TestControlServer::openConnectionCount() const
{
    return int(std::count_if(m_connections.cbegin(), m_connections.cend(),
                             [](const Connection *connection) { return connection->isOpen(); }));
}

QList<QByteArray> TestControlServer::received() const
{
    QList<QByteArray> result;
    for (const Connection *connection : m_connections)
        result.append(connection->m_received);
    return result;
}

QString TestControlServer::refusedAddress()
{
    QTcpServer server;
    server.listen(QHostAddress::LocalHost, 0);
    const quint16 port = server.serverPort();
    server.close();
    return QStringLiteral("127.0.0.1:%1").arg(port);
}

void TestControlServer::accept()
{
    // Drains every queued connection, since one newConnection signal can stand for several.
    while (QTcpSocket *socket = m_server.nextPendingConnection()) {
        socket->setParent(this);
        auto *connection = new Connection;
        connection->m_index = m_connections.size();
        connection->m_socket = socket;
        m_connections.append(connection);
        connect(socket, &QTcpSocket::readyRead, this, [this, connection] { read(*connection); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            // Once the event loop runs, deleteLater clears the Connection's QPointer; from then
            // on, isOpen is false and the other Connection methods do nothing.
            socket->deleteLater();
            emit connectionClosed();
        });
        emit connectionAccepted();
        if (m_connectHandler)
            m_connectHandler(*connection);
    }
}

void TestControlServer::read(Connection &connection)
{
    // While stopped, bytes stay in the socket's buffer; resumeReading makes readyRead come again
    // to collect them.
    if (!connection.m_reading)
        return;
    const QByteArray bytes = connection.m_socket->readAll();
    // Copied, not shared: readAll's buffer is far larger than the few bytes it holds, and
    // a long test keeps every connection's bytes.
    connection.m_received.append(bytes.constData(), bytes.size());
    connection.m_pending.append(bytes.constData(), bytes.size());
    int end;
    // Each '\n' ends one line. For example, pending "AB\nC" hands "AB" to the handler and keeps
    // "C" for the next read.
    while ((end = connection.m_pending.indexOf('\n')) >= 0) {
        const QByteArray line = connection.m_pending.left(end);
        connection.m_pending.remove(0, end + 1);
        emit lineReceived();
        if (m_lineHandler)
            m_lineHandler(connection, line);
        // If the socket is gone after the handler ran, the QPointer reads null and any further
        // lines stay in m_pending.
        if (!connection.m_socket)
            return;
    }
}
