/*
 * Declares the recording launcher: QML-visible properties with change signals, the launcher's
 * report signals, and slots that each record their call. Tests emit the report signals directly
 * and use the setters to put the user interface into a given state. They then compare calls() with
 * the slots they expect the interface to have called. Because the class is also a
 * QQuickImageProvider, the harness can register one object both as context property and as image
 * provider.
 */
#pragma once

#include "launcher/channellistmodel.h"
#include "launcher/loginproblem.h"

#include <QObject>
#include <QPixmap>
#include <QQuickImageProvider>
#include <QStringList>
#include <QVariantList>

// Stands in for the launcher object where a test must see which slots the user interface
// calls: the same signals and slots (tst_launcherdouble keeps them in step), every call
// recorded as "name(arg, ...)". Its channel model follows its own signals as the
// launcher's follows the reports. As image provider it answers each channel with a plain
// picture and records every requested id.
class RecordingLauncher : public QObject, public QQuickImageProvider
{
    Q_OBJECT
    Q_PROPERTY(QString versionString READ versionString NOTIFY versionChanged)
    Q_PROPERTY(bool loginBusy READ loginBusy NOTIFY loginBusyChanged)
    Q_PROPERTY(ChannelListModel *channels READ channels CONSTANT)
    Q_PROPERTY(QVariantList checkedChannels READ checkedChannels NOTIFY checkedChannelsChanged)
    Q_PROPERTY(QStringList channelGames READ channelGames NOTIFY channelGamesChanged)
    Q_PROPERTY(
        bool passwordNotRemembered READ passwordNotRemembered NOTIFY passwordNotRememberedChanged)
    Q_PROPERTY(bool loginNotRemembered READ loginNotRemembered NOTIFY loginNotRememberedChanged)

public:
    RecordingLauncher();

    // The dialog text expected in tst_accessibility's "update" row quotes this version.
    QString versionString() const { return QStringLiteral("0.7"); }
    bool loginBusy() const { return m_loginBusy; }
    void setLoginBusy(bool busy);
    // The model is created with this object as parent, so it lives exactly as long as the
    // launcher. It is CONSTANT because the pointer does not change after construction.
    ChannelListModel *channels() const { return m_channels; }
    QVariantList checkedChannels() const { return m_checkedChannels; }
    // The channels given have answered; those not reported available answered no.
    void setCheckedChannels(const QVariantList &channels);
    QStringList channelGames() const { return m_channelGames; }
    // The titles the next live-state reports carry.
    void setChannelGames(const QStringList &games);
    bool passwordNotRemembered() const { return m_passwordNotRemembered; }
    void setPasswordNotRemembered(bool notRemembered);
    // Always false, and no setter exists, so the notify signal is only declared for the property.
    bool loginNotRemembered() const { return false; }
    // Returned by value, so a test's list does not change under it as later calls are recorded.
    QStringList calls() const { return m_calls; }
    QStringList pixmapRequests() const { return m_pixmapRequests; }
    // Only the call list is emptied; pixmapRequests keeps growing across clearCalls.
    void clearCalls() { m_calls.clear(); }

    QPixmap requestPixmap(const QString &id, QSize *size, const QSize &requestedSize) override;

signals:
    void called(const QString &call);

    // Only the change signals below are emitted by this class itself. The report signals here are
    // emitted from tests, for example emit launcher->loginFailed(...), and several of them also
    // drive the channel model through the constructor's connections.
    void loginSuccessful(QString username, QString password);
    void loginFailed(QString username, QString password);
    void channelOnline(int game_no, QString channel);
    void channelOffline(int game_no, QString channel);
    void channelImageGot(int game_no, QString channel, QPixmap pixmap);
    void moonlightClientStarted(QString moonlight_path, QStringList moonlight_args);
    void moonlightClientFailed(QString moonlight_path, QStringList moonlight_args);
    void moonlightClientStopped();
    void versionChanged(QString version);
    void updateRequired(QString last_version, QString download_url);
    void controlConnectionFailed();
    void controlConnectionAvailable(int game_no);
    void controlConnectionUnavailable(int game_no);
    void loginProblem(LoginProblem::Kind problem, QString proxy);
    void loginBusyChanged(bool busy);
    void checkedChannelsChanged();
    void channelGamesChanged();
    void passwordNotRememberedChanged(bool not_remembered);
    void loginNotRememberedChanged(bool not_remembered);

public slots:
    void tryLogin(QString username, QString password);
    void trySignup() { record(QStringLiteral("trySignup()")); }
    void tryDonate() { record(QStringLiteral("tryDonate()")); }
    void tryTwitch() { record(QStringLiteral("tryTwitch()")); }
    void tryDiscord() { record(QStringLiteral("tryDiscord()")); }
    void tryYoutube() { record(QStringLiteral("tryYoutube()")); }
    void tryOrder() { record(QStringLiteral("tryOrder()")); }
    void startGame(int game_no);
    void stopGame(int game_no);
    void browseGameChannel(int game_no);
    void checkChannelOnline(int game_no);
    // The defaults are recorded too: a call with only the channel number is logged as
    // "requestChannelImage(n, 200, 300)".
    void requestChannelImage(int game_no, int width = 200, int height = 300);
    void setMoonligthClient(QString path);
    void quit() { record(QStringLiteral("quit()")); }
    void quitUpdate() { record(QStringLiteral("quitUpdate()")); }
    void showChat() { record(QStringLiteral("showChat()")); }
    void hideChat() { record(QStringLiteral("hideChat()")); }
    void toggleChat() { record(QStringLiteral("toggleChat()")); }
    void runFirewallChecks() { record(QStringLiteral("runFirewallChecks()")); }

private:
    void record(const QString &call);

    // Owned through the QObject parent given in the constructor.
    ChannelListModel *m_channels;
    QStringList m_calls;
    QStringList m_pixmapRequests;
    bool m_loginBusy = false;
    QVariantList m_checkedChannels;
    QStringList m_channelGames;
    bool m_passwordNotRemembered = false;
};
