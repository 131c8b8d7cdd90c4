/*
 * Records each slot call the user interface makes as a "name(arg, ...)" line in m_calls and
 * announces it through called(). It also keeps a ChannelListModel in step with its own channel
 * signals: the constructor fills the model with the configured channel names and wires each signal
 * to the matching model update. The setters store a value and emit its change signal so QML
 * bindings refresh. requestPixmap serves one fixed-size picture for any id.
 */
#include "recordinglauncher.h"

#include "launcher/clientconfig.h"

#include <QColor>

RecordingLauncher::RecordingLauncher()
    : QQuickImageProvider(QQmlImageProviderBase::Pixmap), m_channels(new ChannelListModel(this))
{
    // As the launcher's login does, so that QML is handed the kind of a problem it reports.
    qRegisterMetaType<LoginProblem::Kind>();
    // A default-constructed config supplies the channel count and names, so the model starts with
    // the same rows the real configuration would give.
    const ClientConfig defaults;
    QStringList names;
    for (int gameNo = 0; gameNo < defaults.channelCount(); ++gameNo)
        names.append(defaults.channelName(gameNo));
    m_channels->setChannels(names);
    connect(this, &RecordingLauncher::controlConnectionAvailable, m_channels,
            [this](int gameNo) { m_channels->setControlAnswer(gameNo, true); });
    connect(this, &RecordingLauncher::controlConnectionUnavailable, m_channels,
            [this](int gameNo) { m_channels->setControlAnswer(gameNo, false); });
    connect(this, &RecordingLauncher::channelOnline, m_channels, [this](int gameNo) {
        // QStringList::value yields an empty title when no game was set for this channel, for
        // example before setChannelGames or beyond the list's end.
        m_channels->setLiveState(gameNo, true, m_channelGames.value(gameNo));
    });
    connect(this, &RecordingLauncher::channelOffline, m_channels, [this](int gameNo) {
        m_channels->setLiveState(gameNo, false, m_channelGames.value(gameNo));
    });
    connect(this, &RecordingLauncher::channelImageGot, m_channels,
            [this](int gameNo) { m_channels->notePicture(gameNo); });
}

QPixmap RecordingLauncher::requestPixmap(const QString &id, QSize *size, const QSize &)
{
    // Every id is kept, repeats included, so a test can see what QML asked for and in which order.
    m_pixmapRequests.append(id);
    QPixmap picture(150, 200);
    picture.fill(QColor(0x30, 0x60, 0x90));
    // The requested size is ignored; the 150 by 200 size is reported back through `size` when the
    // caller asks for it.
    if (size)
        *size = picture.size();
    return picture;
}

void RecordingLauncher::setLoginBusy(bool busy)
{
    m_loginBusy = busy;
    emit loginBusyChanged(busy);
}

void RecordingLauncher::setCheckedChannels(const QVariantList &channels)
{
    m_checkedChannels = channels;
    for (const QVariant &gameNo : channels) {
        // Only channels still Unknown become "no": one already answered through
        // controlConnectionAvailable keeps its yes. In tst_accessibility, setCheckedChannels({3,
        // 4}) followed by controlConnectionAvailable(3) leaves channel index 3 online and index 4
        // offline.
        if (m_channels->controlAnswer(gameNo.toInt()) == ChannelListModel::Unknown)
            m_channels->setControlAnswer(gameNo.toInt(), false);
    }
    emit checkedChannelsChanged();
}

void RecordingLauncher::setChannelGames(const QStringList &games)
{
    m_channelGames = games;
    emit channelGamesChanged();
}

void RecordingLauncher::setPasswordNotRemembered(bool notRemembered)
{
    m_passwordNotRemembered = notRemembered;
    emit passwordNotRememberedChanged(notRemembered);
}

void RecordingLauncher::tryLogin(QString username, QString password)
{
    record(QStringLiteral("tryLogin(%1, %2)").arg(username, password));
}

void RecordingLauncher::startGame(int game_no)
{
    record(QStringLiteral("startGame(%1)").arg(game_no));
}

void RecordingLauncher::stopGame(int game_no)
{
    record(QStringLiteral("stopGame(%1)").arg(game_no));
}

void RecordingLauncher::browseGameChannel(int game_no)
{
    record(QStringLiteral("browseGameChannel(%1)").arg(game_no));
}

void RecordingLauncher::checkChannelOnline(int game_no)
{
    record(QStringLiteral("checkChannelOnline(%1)").arg(game_no));
}

void RecordingLauncher::requestChannelImage(int game_no, int width, int height)
{
    record(QStringLiteral("requestChannelImage(%1, %2, %3)").arg(game_no).arg(width).arg(height));
}

void RecordingLauncher::setMoonligthClient(QString path)
{
    record(QStringLiteral("setMoonligthClient(%1)").arg(path));
}

void RecordingLauncher::record(const QString &call)
{
    // The call is stored before it is announced, so a handler of called() already finds it in
    // calls().
    m_calls.append(call);
    emit called(call);
}
