// A Helix users answer: the channel ids the launcher keeps on disk and asks categories by.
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
    const std::optional<QHash<QString, QString>> ids = HelixAnswer::userIds(body);
    FuzzInput::require(!ids || !body.isEmpty(), "an empty body reads as an answer");
    if (!ids)
        return 0;
    for (auto id = ids->cbegin(); id != ids->cend(); ++id) {
        FuzzInput::require(!id.key().isEmpty() && id.key() == id.key().toLower(),
                           "a user is not named by its login in lower case");
        FuzzInput::require(!id.value().isEmpty(), "a user has an empty id");
    }
    return 0;
}
