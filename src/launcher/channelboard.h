#pragma once

#include "launcher/clientconfig.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QPixmap>
#include <QString>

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
    void runAvailabilityChecks();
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

private:
    void reportControlAnswer(const QList<int> &gameNos, bool available);
    void reportLiveState(int gameNo, const QString &channel, bool live);
    void storePicture(int gameNo, const QString &channel, const QPixmap &pixmap);

    ClientConfig m_config;
    ChannelListModel *m_model;
    TwitchClient *m_twitch;
    QMap<int, QPixmap> m_pictures;
    mutable QPixmap m_placeholder;
    Clock &m_clock;
    int m_probeDeadlineMs = 30000;
};
