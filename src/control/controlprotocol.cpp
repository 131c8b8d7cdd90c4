#include "control/controlprotocol.h"

#include <QIODevice>
#include <QStringList>
#include <algorithm>

namespace ControlProtocol
{

const QByteArray keepAliveLine = QByteArrayLiteral("KEEPALIVE\n");
const QByteArray disconnectLine = QByteArrayLiteral("DISCONNECT\n");
const QByteArray checkLine = QByteArrayLiteral("CHECK\n");

ServerAddress parseServerAddress(const QString &text)
{
    const QStringList pieces = text.split(QLatin1Char(':'));
    ServerAddress address;
    const QHostAddress host(pieces.first());
    if (host.protocol() == QAbstractSocket::IPv4Protocol)
        address.host = host;
    // Without a colon the one piece is the host; it would read as a port as well.
    if (pieces.size() < 2)
        return address;
    bool isNumber = false;
    const quint16 port = pieces.last().toUShort(&isNumber, 10);
    if (isNumber)
        address.port = port;
    return address;
}

LineRead readLine(QIODevice &device, QString *line)
{
    if (!device.canReadLine())
        return device.bytesAvailable() >= maxLineBytes ? LineRead::TooLong : LineRead::Pending;
    // Reads at most one byte less than it is given, room for a terminating zero.
    const QByteArray bytes = device.readLine(maxLineBytes + 1);
    if (!bytes.endsWith('\n'))
        return LineRead::TooLong;
    *line = QString::fromUtf8(bytes).trimmed();
    return LineRead::Complete;
}

QByteArray connectLine(const QString &username, const QString &channel)
{
    return QStringLiteral("CONNECT username=%1 channel=%2\n").arg(username, channel).toUtf8();
}

bool isSingleLineText(const QString &text)
{
    return std::none_of(text.cbegin(), text.cend(), [](QChar character) {
        return character.category() == QChar::Other_Control;
    });
}

} // namespace ControlProtocol
