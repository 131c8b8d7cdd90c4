#pragma once

#include "twitch/keptpictures.h"

#include <QHash>
#include <QObject>
#include <QPixmap>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVector>
#include <memory>

class Clock;
class HelixTransport;
class TwitchDiskCache;

// The box art of the games the channels show: the games answer names the picture's
// address, the picture comes from the box-art host. The games asked together share one
// games request. A game is fetched once, whoever asks while its download runs; its address
// and picture are kept for the run (the picture at the size the screen shows it, a bounded
// number), and on disk with a cache folder. Once every picture is delivered and nothing is
// in flight, the memory the downloads freed goes back to the system.
class BoxArtFetcher : public QObject
{
    Q_OBJECT

public:
    // Helix takes at most this many games in one games request.
    static constexpr int maxGamesPerRequest = 100;
    // Box art is a small picture; a larger download is cut off.
    static constexpr qint64 maxPictureBytes = qint64{4} * 1024 * 1024;

    // The disk cache's age runs on `clock`.
    BoxArtFetcher(HelixTransport &transport, Clock &clock, QObject *parent = nullptr);
    ~BoxArtFetcher() override;

    // Keeps games answers and pictures in this folder from one run to the next; without
    // one they are kept for the run only.
    void setCacheDirectory(const QString &directory);

    // The box art of game `gameId` (empty: the channel shows none) at `width` by `height`
    // for channel `gameNo`; answered by pictureGot, a null picture when there is none.
    void request(int gameNo, const QString &channel, const QString &gameId, int width, int height);

    // The box art of game `gameId` for channel `gameNo` from the disk cache alone, answered
    // by keptPictureGot only when both its games answer and its picture are kept.
    void requestKept(int gameNo, const QString &channel, const QString &gameId, int width,
                     int height);
    // The latest live-state answer, kept on disk for the next start.
    void keepLiveStates(const QByteArray &streamsAnswer);
    QByteArray keptLiveStates() const;
    // Another Helix answer kept on disk for the next start, under its address.
    void keepAnswer(const QUrl &address, const QByteArray &answer);
    QByteArray keptAnswer(const QUrl &address) const;
    // A picture address of a game the last kept live-state answer named, empty when the disk
    // cache knows none: the host where the next pictures are likely to come from.
    QUrl keptPictureAddress() const;

signals:
    void pictureGot(int gameNo, QString channel, QPixmap pixmap);
    void keptPictureGot(int gameNo, QString channel, QPixmap pixmap);

private:
    struct Waiter {
        int gameNo;
        QString channel;
    };
    struct Download {
        int width = 0;
        int height = 0;
        QSize largest;
        // The first one asked; the others asked while the download ran, and get the same
        // picture in the order they asked.
        QVector<Waiter> waiters;
    };

    QUrl gameAddress(const QString &gameId) const;
    // The box-art address template of game `gameId` by its kept games answer, empty when
    // none is kept or it names no web address.
    QString keptBoxArtTemplate(const QString &gameId) const;
    QUrl liveStatesAddress() const;
    // Asks for the game's box-art address, in one request with the other games asked in
    // the same pass of the event loop.
    void fetchGame(const QString &gameId);
    void sendGamesRequest();
    void keepGameOnDisk(const QString &gameId, const QString &boxArtTemplate);
    // Whether the games answer's box-art address template gives an address that may be
    // fetched; the picture is on its way then.
    bool fetchBoxArt(const QString &gameId, const QString &boxArtTemplate);
    void fetchPicture(const QString &gameId, const QString &imageUrl);
    void decodePicture(const QString &gameId, const QString &imageUrl, const QByteArray &bytes,
                       bool fromDisk);
    // Hands the picture (from `imageUrl`, empty for none) to every channel that waits for
    // the game and ends its download.
    void deliverPicture(const QString &gameId, const QPixmap &pixmap,
                        const QString &imageUrl = QString());
    void releaseFreedMemoryWhenIdle();

    HelixTransport &m_transport;
    Clock &m_clock;
    // Game id to its download under way.
    QHash<QString, Download> m_downloads;
    // Games whose box-art address the next games request asks for.
    QStringList m_gamesToAsk;
    // Game id to the box-art address template of its games answer.
    QHash<QString, QString> m_boxArtTemplates;
    KeptPictures m_pictures;
    std::unique_ptr<TwitchDiskCache> m_diskCache;
};
