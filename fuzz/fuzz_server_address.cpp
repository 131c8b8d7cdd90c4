// A channel's control server address, "host:port", as the configuration names it.
#include "control/controlprotocol.h"
#include "fuzzinput.h"

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    FuzzInput::silenceLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = QString::fromUtf8(FuzzInput::bytes(data, size));
    // The whole input is taken as UTF-8 text, as it would stand in the configuration.
    const ControlProtocol::ServerAddress address = ControlProtocol::parseServerAddress(text);
    // The host either stays null or is a numeric IPv4 address; a host name or an IPv6 address must
    // come back as a null host.
    FuzzInput::require(address.host.isNull() ||
                           address.host.protocol() == QAbstractSocket::IPv4Protocol,
                       "a server address that is no numeric IPv4 address");
    FuzzInput::require(address.port == 0 || text.contains(QLatin1Char(':')),
                       "a port read from an address without one");
    return 0;
}
