// What a control server sends, read line by line as the availability checker and the
// session connection read it. The first byte sets how many bytes arrive at a time, the
// rest is the stream.
#include "control/controlprotocol.h"
#include "fuzzinput.h"

#include <QBuffer>

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    FuzzInput::silenceLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    // Up to a few lines' worth at a time, so that lines also arrive in pieces.
    const int chunkBytes = 1 + data[0] * 64;
    const QByteArray stream = FuzzInput::bytes(data + 1, size - 1);

    QByteArray arrived;
    QBuffer device(&arrived);
    device.open(QIODevice::ReadOnly);
    qint64 consumed = 0;
    for (int offset = 0; offset < stream.size(); offset += chunkBytes) {
        arrived.append(stream.mid(offset, chunkBytes));
        for (;;) {
            QString line;
            const qint64 before = device.pos();
            const ControlProtocol::LineRead read = ControlProtocol::readLine(device, &line);
            if (read == ControlProtocol::LineRead::Pending)
                break;
            if (read == ControlProtocol::LineRead::TooLong)
                return 0;
            consumed += device.pos() - before;
            FuzzInput::require(device.pos() - before <= ControlProtocol::maxLineBytes,
                               "a line longer than the limit was accepted");
            FuzzInput::require(arrived.at(int(device.pos() - 1)) == '\n',
                               "a line was read before its line feed");
            FuzzInput::require(!line.contains(QLatin1Char('\n')), "a line holds a line feed");
        }
    }
    FuzzInput::require(consumed <= stream.size(), "more bytes read than arrived");
    return 0;
}
