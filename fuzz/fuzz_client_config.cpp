// The configuration JSON once out of its envelope, applied over the built-in defaults.
#include "configchecks.h"

#include <QJsonDocument>

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    FuzzInput::silenceLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    ClientConfig config;
    config.applyJson(QJsonDocument::fromJson(FuzzInput::bytes(data, size)).object());
    useConfig(config);
    return 0;
}
