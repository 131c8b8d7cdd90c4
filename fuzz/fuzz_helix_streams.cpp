// A Helix streams answer.
#include "fuzzinput.h"
#include "twitch/helixanswer.h"

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    FuzzInput::silenceLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray body = FuzzInput::bytes(data, size);
    // liveChannels gives no value when the body is not read as an answer; otherwise its keys are
    // channel logins.
    const std::optional<HelixAnswer::LiveChannels> live = HelixAnswer::liveChannels(body);
    FuzzInput::require(!live || !body.isEmpty(), "an empty body reads as an answer");
    if (!live)
        return 0;
    for (auto channel = live->cbegin(); channel != live->cend(); ++channel) {
        // Every key must already be lower case: an answer naming "Foo" has to be keyed as "foo".
        FuzzInput::require(channel.key() == channel.key().toLower(),
                           "a live channel is not named by its login in lower case");
        // Only channels the answer names as live may be in the map, so every value's live flag
        // must be set.
        FuzzInput::require(channel.value().live, "a channel the answer names is not live");
    }
    return 0;
}
