// A Helix games answer, whose box art address the launcher may fetch next. The first two
// bytes are the width and the height asked for, the rest the answer's body.
#include "fuzzinput.h"
#include "twitch/helixanswer.h"

#include <QUrl>

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    FuzzInput::silenceLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 2)
        return 0;
    const QString address = HelixAnswer::sizedBoxArtAddress(
        HelixAnswer::boxArtTemplate(FuzzInput::bytes(data + 2, size - 2)), data[0], data[1]);
    FuzzInput::require(!address.contains(QLatin1Char(' ')), "a box art address keeps a space");
    const QUrl url(address, QUrl::TolerantMode);
    url.scheme();
    url.host();
    url.port();
    return 0;
}
