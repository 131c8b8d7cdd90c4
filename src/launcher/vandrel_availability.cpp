/*
 * Probes the control server of each channel slot and turns each per-server answer into per-slot
 * state. runFirewallChecks hands the server list to a FirewallChecker that deletes itself once all
 * targets are checked. Each answer is matched back to every slot using that server, which records
 * firewallAvailability, emits the slot's signal and, when reachable, asks the Twitch client to
 * look up the slot's channel.
 */
#include "vandrel.h"

#include "firewallchecker.h"
#include "twitchclient.h"

namespace
{

// Slots 0 to 5 are probed and matched.
const int channelSlots = 6;

} // namespace

void Vandrel::runFirewallChecks()
{
    auto *checker = new FirewallChecker(this);
    QStringList targets;
    // The list holds one entry per slot, so a server shared by two slots appears twice.
    for (int game_no = 0; game_no < channelSlots; ++game_no)
        targets.append(clientConfig.channelControlServer(game_no));
    connect(checker, &FirewallChecker::allTargetsChecked, checker, &QObject::deleteLater);
    connect(checker, &FirewallChecker::targetAvailable, this, &Vandrel::reportFirewallAvailable);
    connect(checker, &FirewallChecker::targetUnavailable, this,
            &Vandrel::reportFirewallUnavailable);
    checker->checkTargets(targets);
}

void Vandrel::reportFirewallAvailable(QString target)
{
    for (int game_no = 0; game_no < channelSlots; ++game_no) {
        // A shared server matches every slot using it, so one answer updates all of them.
        if (clientConfig.channelControlServer(game_no) != target)
            continue;
        emit controlConnectionAvailable(game_no);
        firewallAvailability[game_no] = true;
        twitchClient->searchChannel(clientConfig.channelName(game_no));
    }
}

void Vandrel::reportFirewallUnavailable(QString target)
{
    for (int game_no = 0; game_no < channelSlots; ++game_no) {
        if (clientConfig.channelControlServer(game_no) != target)
            continue;
        emit controlConnectionUnavailable(game_no);
        firewallAvailability[game_no] = false;
    }
}
