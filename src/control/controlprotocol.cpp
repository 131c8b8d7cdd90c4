#include "controlprotocol.h"

#include <QIODevice>

namespace ControlProtocol {

const QByteArray keepAliveLine = QByteArrayLiteral("KEEPALIVE\n");
const QByteArray disconnectLine = QByteArrayLiteral("DISCONNECT\n");
const QByteArray checkLine = QByteArrayLiteral("CHECK\n");

ServerAddress parseServerAddress(const QString &text)
{
    Q_UNUSED(text)
    return {};
}

bool readLine(QIODevice &device, QString *line)
{
    Q_UNUSED(device)
    Q_UNUSED(line)
    return false;
}

QByteArray connectLine(const QString &username, const QString &channel)
{
    return QStringLiteral("CONNECT username=%1 channel=%2\n").arg(username, channel).toUtf8();
}

bool isSingleLineText(const QString &text)
{
    Q_UNUSED(text)
    return true;
}

} // namespace ControlProtocol
