#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QString>

class QIODevice;

// The line protocol spoken with a channel's control server.
namespace ControlProtocol
{

struct ServerAddress {
    QHostAddress host; // null when the text names no numeric address
    quint16 port = 0;  // 0 when the text names no port
};

// "host:port" with a numeric IPv4 host; never looked up as a name.
ServerAddress parseServerAddress(const QString &text);

// The longest line a control server may send, line feed included. The protocol's lines
// are a word or two; a server that sends more without a line break is broken.
constexpr qint64 maxLineBytes = 4096;

enum class LineRead {
    Complete, // `line` holds the next line
    Pending,  // no line feed yet
    TooLong,  // no line feed within maxLineBytes
};

// Reads the next complete line, UTF-8 decoded and stripped.
LineRead readLine(QIODevice &device, QString *line);

QByteArray connectLine(const QString &username, const QString &channel);
// A text that would break the one-line "CONNECT" message (line breaks, other control
// characters) must never be sent.
bool isSingleLineText(const QString &text);

extern const QByteArray keepAliveLine;
extern const QByteArray disconnectLine;
extern const QByteArray checkLine;

} // namespace ControlProtocol
