// A Helix channel search answer. The first line is the channel asked for, the rest the
// answer's body.
#include "fuzzinput.h"
#include "twitch/helixanswer.h"

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    FuzzInput::silenceLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray input = FuzzInput::bytes(data, size);
    const int lineEnd = input.indexOf('\n');
    const QString channel = QString::fromUtf8(input.left(lineEnd));
    const QByteArray body = lineEnd < 0 ? QByteArray() : input.mid(lineEnd + 1);
    const HelixAnswer::ChannelState state = HelixAnswer::searchedChannel(body, channel);
    FuzzInput::require(!state.live || !body.isEmpty(), "an empty answer reports a live channel");
    return 0;
}
