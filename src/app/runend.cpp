/*
 * Gives the run's unfinished work a grace period after the main event loop ends. start() asks the
 * game to end and waits for the credential store to go idle. Whichever comes last, or the grace
 * timer if it fires first, emits finished() exactly once.
 */
#include "app/runend.h"

#include "core/clock.h"
#include "launcher/credentialstore.h"
#include "launcher/vandrel.h"

#include <QGuiApplication>
#include <QWindow>

RunEnd::RunEnd(Vandrel &vandrel, const CredentialStore &store, QObject *parent)
    : RunEnd(vandrel, store, Clock::system(), parent)
{
}

RunEnd::RunEnd(Vandrel &vandrel, const CredentialStore &store, Clock &clock, QObject *parent)
    : QObject(parent), m_vandrel(vandrel), m_store(store), m_clock(clock)
{
}

bool RunEnd::start()
{
    // The callback may run before endGame returns, so m_gameEnded is checked right after the call.
    m_vandrel.endGame(this, [this] {
        m_gameEnded = true;
        finishWhenDone();
    });
    // Nothing is under way, so no wait is needed and finished() never comes.
    if (m_gameEnded && m_store.isIdle())
        return false;
    // Set only now, so a callback run synchronously above cannot finish before the wait is set up.
    m_started = true;
    // Hidden windows must not end the loop that waits here.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    const QWindowList windows = QGuiApplication::topLevelWindows();
    for (QWindow *window : windows)
        window->hide();
    connect(&m_store, &CredentialStore::idle, this, &RunEnd::finishWhenDone);
    // This timer sets the upper bound on the wait, even if the game or the store never reports
    // done.
    m_clock.singleShot(graceMs, this, [this] { finish(); });
    return true;
}

void RunEnd::finishWhenDone()
{
    if (m_started && m_gameEnded && m_store.isIdle())
        finish();
}

void RunEnd::finish()
{
    // The timer and the idle signal can both arrive; only the first one emits.
    if (m_finished)
        return;
    m_finished = true;
    emit finished();
}
