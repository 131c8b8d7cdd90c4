#include "launcher/moonlightcommand.h"

#include <QFileInfo>
#include <QProcess>

MoonlightCommand MoonlightCommand::forChannel(const QString &client,
                                              const QStringList &channelArguments)
{
    // An existing file is the program as it is, even with spaces in its path.
    QStringList command =
        QFileInfo(client).isFile() ? QStringList{client} : QProcess::splitCommand(client);
    if (command.isEmpty())
        command.append(client);
    const QString program = command.takeFirst();
    return {program, command + channelArguments};
}
