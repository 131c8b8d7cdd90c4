#pragma once

#include <QByteArray>
#include <QString>

// Reads a file that somebody else may have put in our place: only a plain file of the
// disk is read, never through a link, never waiting on a pipe or a device, and never more
// than the caller expects. The interface thread reads this way without risk of hanging.
class RegularFile
{
public:
    enum class Outcome {
        Read,
        Missing,
        // A link, a pipe, a device, a folder, larger than allowed or unreadable.
        Refused,
    };

    static Outcome read(const QString &path, qint64 maxBytes, QByteArray *contents);
};
