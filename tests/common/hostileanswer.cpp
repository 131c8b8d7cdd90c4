/*
 * Writes a misbehaving HTTP answer onto an accepted TLS socket. Each kind is decided by the
 * headers from head() and by how the body is fed: a timer writes one byte at a time, or sendMore
 * writes 64 KiB chunks as each batch of encrypted bytes leaves.
 */
#include "hostileanswer.h"

#include <QSslSocket>
#include <QTimer>

namespace
{

const QByteArray chunk(64 * 1024, 'x');

QByteArray head(HostileAnswer::Kind kind)
{
    QByteArray head = "HTTP/1.1 200 OK\r\nContent-Type: application/octet-stream\r\n";
    if (kind == HostileAnswer::Kind::Trickle)
        head += "Content-Length: 1000\r\n";
    else if (kind == HostileAnswer::Kind::HugeDeclaredBody)
        head += "Content-Length: 1073741824\r\n";
    return head + "Connection: close\r\n\r\n";
}

} // namespace

void HostileAnswer::play(QSslSocket *socket, Kind kind)
{
    // Silence creates no object, so nothing is ever written.
    if (kind != Kind::Silence)
        new HostileAnswer(socket, kind);
}

HostileAnswer::HostileAnswer(QSslSocket *socket, Kind kind) : QObject(socket), m_socket(socket)
{
    socket->write(head(kind));
    if (kind == Kind::Trickle) {
        auto *trickle = new QTimer(this);
        connect(trickle, &QTimer::timeout, this, [socket] { socket->write("x"); });
        trickle->start(trickleIntervalMs);
        return;
    }
    // Refills as the bytes really leave, so at most a chunk or two wait in the socket.
    connect(socket, &QSslSocket::encryptedBytesWritten, this, &HostileAnswer::sendMore);
    sendMore();
}

void HostileAnswer::sendMore()
{
    // Counting both the plain and the encrypted backlog adds another chunk only when less than one
    // chunk is waiting.
    if (m_socket->bytesToWrite() + m_socket->encryptedBytesToWrite() < chunk.size())
        m_socket->write(chunk);
}
