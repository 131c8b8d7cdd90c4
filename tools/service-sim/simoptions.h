#pragma once

#include <QHash>
#include <QSize>
#include <QString>
#include <QVector>

class QCoreApplication;

// How a channel's control server answers the availability question.
struct CheckAnswer {
    enum class Kind { Line, Silent, Refuse };
    Kind kind = Kind::Line;
    QString line = QStringLiteral("UP");
};

// Where clients are told to find a server, when that is not where it listens (a proxy
// in front of it).
struct PublicAddress {
    QString host;
    quint16 port = 0; // 0: the server's own address

    bool isSet() const { return port != 0; }
};

struct SimOptions {
    QHash<QString, QString> members; // user name to password
    QString stateDir;                // empty: a temporary directory
    QString envFile;
    quint16 sitePort = 0;
    quint16 helixPort = 0;
    quint16 boxArtPort = 0;
    quint16 controlPortBase = 0;
    PublicAddress publicSite;
    PublicAddress publicHelix;
    PublicAddress publicBoxArt;
    PublicAddress publicControl; // the first of six consecutive ports
    int keepAliveSeconds = 10;
    int dropAfterSeconds = 0;
    bool keepAlive = false;            // HTTPS connections stay open for further requests
    int answerDelayMs = 0;             // every HTTPS answer waits this long
    int helixRatePerMinute = 0;        // 0: no limit
    int helixResetOffsetSeconds = 0;   // added to every Ratelimit-Reset
    bool rotateGames = false;          // each search names a game not named before
    QSize boxArtSize;                  // invalid: the size asked
    QVector<CheckAnswer> checkAnswers; // one per channel
    QString upgradeVersion;
    QString upgradeUrl;

    static const QString demoUser;
    static const QString demoPassword;
};

// Reads the command line; prints the problem and exits on a bad one.
SimOptions parseSimOptions(const QCoreApplication &app);
