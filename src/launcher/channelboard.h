#pragma once

#include <QMap>
#include <QObject>
#include <QPixmap>
#include <QString>

class ClientConfig;
class TwitchClient;
struct TwitchCredentials;

// What the channel screen shows of each channel: whether its control server answers,
// whether its Twitch stream is live, and the box art of the game it shows.
class ChannelBoard : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int probeDeadlineMs READ probeDeadlineMs WRITE setProbeDeadlineMs)

public:
    explicit ChannelBoard(const ClientConfig &config, QObject *parent = nullptr);

    // How long an availability check waits for a control server's answer.
    int probeDeadlineMs() const { return m_probeDeadlineMs; }
    void setProbeDeadlineMs(int milliseconds) { m_probeDeadlineMs = milliseconds; }

    void setTwitchCredentials(const TwitchCredentials &credentials);

    // A channel counts as available once its last check found its control server up.
    bool isAvailable(int gameNo) const { return m_availability.value(gameNo, false); }
    // The channels whose control server has answered a check at least once.
    QList<int> checkedChannels() const { return m_availability.keys(); }
    void runAvailabilityChecks();
    void checkLiveState(int gameNo);
    // The title of the game the channel's stream showed at its last live-state answer.
    QString gameName(int gameNo) const;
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
    void checkedChannelsChanged();

private:
    void reportAvailable(const QString &target);
    void reportUnavailable(const QString &target);
    void storePicture(int gameNo, const QString &channel, const QPixmap &pixmap);
    void recordAvailability(int gameNo, bool available);

    const ClientConfig &m_config;
    TwitchClient *m_twitch;
    QMap<int, bool> m_availability;
    QMap<int, QPixmap> m_pictures;
    mutable QPixmap m_placeholder;
    int m_probeDeadlineMs = 30000;
};
