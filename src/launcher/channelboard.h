#pragma once

#include "launcher/clientconfig.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QPixmap>
#include <QSslConfiguration>
#include <QString>
#include <optional>

class ChannelListModel;
class Clock;
class TwitchClient;
struct TwitchCredentials;

// What the channel screen shows of each channel: whether its control server answers,
// whether its Twitch stream is live, and the box art of the game it shows. The state of
// each channel is a row of its model.
class ChannelBoard : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int probeDeadlineMs READ probeDeadlineMs WRITE setProbeDeadlineMs)

public:
    // The size of the box art the tiles show.
    static constexpr int pictureWidth = 150;
    static constexpr int pictureHeight = 200;

    // Twitch's pauses and the availability checks' deadlines run on `clock`.
    explicit ChannelBoard(Clock &clock, QObject *parent = nullptr);

    // Takes the channels of `config`; the model starts over with every state unknown.
    void setConfiguration(const ClientConfig &config);
    ChannelListModel *model() const { return m_model; }

    // How long an availability check waits for a control server's answer.
    int probeDeadlineMs() const { return m_probeDeadlineMs; }
    void setProbeDeadlineMs(int milliseconds) { m_probeDeadlineMs = milliseconds; }

    void setTwitchCredentials(const TwitchCredentials &credentials);

    // A channel counts as available once its last check found its control server up.
    bool isAvailable(int gameNo) const;
    // Checks every control server and asks the live state of every channel, each picture
    // following its channel's live state.
    void refresh();
    // Connects to Twitch ahead of the first refresh, with the requests' TLS configuration.
    void connectAhead(const QSslConfiguration &tls);
    // After sleep the kept connections lead nowhere.
    void dropConnections();
    void runAvailabilityChecks();
    // The pictures the channels showed at the end of the last run, from the disk cache,
    // until their live state is known.
    void showLastKnownPictures();
    void checkLiveState(int gameNo);
    void requestPicture(int gameNo, int width, int height);
    // The last picture of the channel that `id` ("<channel number>/<frame>") names, or a
    // black placeholder before the first one arrives.
    QPixmap picture(const QString &id, QSize *size) const;

signals:
    void channelAvailable(int gameNo);
    void channelUnavailable(int gameNo);
    void channelOnline(int gameNo, QString channel);
    void channelOffline(int gameNo, QString channel);
    void pictureReceived(int gameNo, QString channel, QPixmap pixmap);
    // The channel is not live and shows another game now (its category changed).
    void gameChanged(int gameNo);

private:
    void reportControlAnswer(const QList<int> &gameNos, bool available);
    void reportLiveState(int gameNo, const QString &channel, bool live);
    void reportGame(int gameNo, const QString &channel);
    void storePicture(int gameNo, const QString &channel, const QPixmap &pixmap);
    void storeLastKnownPicture(int gameNo, const QPixmap &pixmap);

    // The live states answered since the latest availability check began and since the
    // channel was last asked (none where Twitch failed to answer): a control server
    // answering meanwhile is told them without asking Twitch again.
    QMap<int, std::optional<bool>> m_freshLiveStates;
    ClientConfig m_config;
    ChannelListModel *m_model;
    TwitchClient *m_twitch;
    QMap<int, QPixmap> m_pictures;
    mutable QPixmap m_placeholder;
    Clock &m_clock;
    int m_probeDeadlineMs = 30000;
};
