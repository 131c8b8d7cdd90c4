#pragma once

#include <QAbstractListModel>
#include <QString>
#include <QStringList>
#include <QVector>

// One row per channel of the configuration, in channel-number order: what the channel
// screen draws of it. The rows follow the reports of the availability checks and of
// Twitch; nothing else writes them.
class ChannelListModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)

public:
    // The last answer of the channel's control server to an availability check.
    enum ControlAnswer { Unknown, Available, Unavailable };
    Q_ENUM(ControlAnswer)

    enum Role {
        GameNoRole = Qt::UserRole + 1,
        // The channel's Twitch name from the configuration.
        NameRole,
        ControlAnswerRole,
        // The control server has answered at least once (ControlAnswer is not Unknown).
        CheckedRole,
        // The control server's last answer was "UP": the channel can be started.
        AvailableRole,
        // Twitch has reported the stream's live state at least once.
        LiveStateKnownRole,
        // The stream was live at the last report.
        LiveRole,
        // The title of the game the stream showed at the last report, empty while unknown.
        GameTitleRole,
        // Counts the pictures that arrived for the channel; a change means a new picture.
        PictureRevisionRole,
    };
    Q_ENUM(Role)

    explicit ChannelListModel(QObject *parent = nullptr);

    // Starts over with one row per name, every state unknown.
    void setChannels(const QStringList &names);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    ControlAnswer controlAnswer(int gameNo) const;
    QString gameTitle(int gameNo) const;
    bool liveStateKnown(int gameNo) const
    {
        return hasRow(gameNo) && m_channels.at(gameNo).liveStateKnown;
    }
    // The channel numbers whose control server has answered at least once.
    QList<int> checkedChannels() const;

    // Each ignores a number without a row.
    void setControlAnswer(int gameNo, bool available);
    void setLiveState(int gameNo, bool live, const QString &gameTitle);
    void notePicture(int gameNo);

signals:
    void countChanged();
    // The first answer of a channel's control server arrived.
    void checkedChannelsChanged();

private:
    struct Channel {
        QString name;
        ControlAnswer controlAnswer = Unknown;
        bool liveStateKnown = false;
        bool live = false;
        QString gameTitle;
        int pictureRevision = 0;
    };

    bool hasRow(int gameNo) const { return gameNo >= 0 && gameNo < m_channels.size(); }
    void rowChanged(int gameNo, const QVector<int> &roles);

    QVector<Channel> m_channels;
};
