// A Helix channels answer: the category, the game an offline channel's tile shows.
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
    // channelCategories gives no value when the body is not read as an answer, so only a body it
    // accepts goes on to the checks below.
    const std::optional<HelixAnswer::Categories> categories = HelixAnswer::channelCategories(body);
    // An empty body must never read as an answer; a value from an empty body breaks the run.
    FuzzInput::require(!categories || !body.isEmpty(), "an empty body reads as an answer");
    if (!categories)
        return 0;
    // Each key names a channel by id, so an empty key, e.g. a category listed under "" in the map,
    // breaks the run.
    for (auto category = categories->cbegin(); category != categories->cend(); ++category)
        FuzzInput::require(!category.key().isEmpty(), "a category of a channel without an id");
    return 0;
}
