// The login page's body: its "Client-config:" envelope, the envelope's base64 and the
// JSON inside, applied to the channel table.
#include "configchecks.h"

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    FuzzInput::silenceLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString envelope = SiteLogin::configEnvelope(FuzzInput::bytes(data, size));
    if (envelope.isEmpty())
        return 0;
    ClientConfig config;
    SiteLogin::applyEncodedConfig(envelope, config);
    useConfig(config);
    return 0;
}
