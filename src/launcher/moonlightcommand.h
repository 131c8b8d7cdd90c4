#pragma once

#include <QString>
#include <QStringList>

// The program and arguments that start the Moonlight client for a channel. The configured
// client is the path of a program, or a command with arguments of its own such as
// "flatpak run com.moonlight_stream.Moonlight"; the channel's arguments follow it.
struct MoonlightCommand {
    static MoonlightCommand forChannel(const QString &client, const QStringList &channelArguments);

    QString program;
    QStringList arguments;
};
