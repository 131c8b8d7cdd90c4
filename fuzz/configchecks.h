#pragma once

#include "control/controlprotocol.h"
#include "fuzzinput.h"
#include "launcher/clientconfig.h"
#include "launcher/moonlightcommand.h"
#include "launcher/sitelogin.h"

// Reads a configuration the way the launcher does once the site handed it over: every
// channel by number (and one past either end), its control server, its client command,
// and the offered version.
inline void useConfig(const ClientConfig &config)
{
    for (int gameNo = -1; gameNo <= config.channelCount(); ++gameNo) {
        const QString name = config.channelName(gameNo);
        FuzzInput::require(config.hasChannel(gameNo) || name.isEmpty(),
                           "a channel outside the table has a name");
        ControlProtocol::parseServerAddress(config.channelControlServer(gameNo));
        MoonlightCommand::forChannel(config.moonlightPath(), config.channelArguments(gameNo));
    }
    SiteLogin::isNewerVersion(config.latestVersion());
}
