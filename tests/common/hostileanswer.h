#pragma once

#include <QObject>

class QSslSocket;

// A bad answer to one HTTP request, played on its connection until the client goes. It
// keeps none of the body it sends, so a test stays small however much goes out.
class HostileAnswer : public QObject
{
    Q_OBJECT

public:
    enum class Kind {
        Silence,          // the request is read and never answered
        Trickle,          // headers declaring a body, then one byte of it per trickleIntervalMs
        EndlessBody,      // headers without a length, then body bytes without end
        HugeDeclaredBody, // headers declaring a gigabyte, then body bytes without end
    };

    // Shorter than any time-out a test sets, so only a deadline for the whole exchange
    // ends a trickle, never one for silence.
    static constexpr int trickleIntervalMs = 50;

    // Plays the answer on the socket; it lives as the socket's child.
    static void play(QSslSocket *socket, Kind kind);

private:
    HostileAnswer(QSslSocket *socket, Kind kind);
    void sendMore();

    QSslSocket *const m_socket;
};
