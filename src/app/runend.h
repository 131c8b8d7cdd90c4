#pragma once

#include "launcher/gamesession.h"

#include <QObject>

class Clock;
class CredentialStore;
class Vandrel;

// What a run leaves under way when its event loop has ended gets a few seconds more, with
// the windows gone: a game ends as at a lost connection (the client is asked to stop, the
// control server is told "DISCONNECT"), and the credential store finishes its queued
// requests (the last login's password).
class RunEnd : public QObject
{
    Q_OBJECT

public:
    // The client's stop deadline, and a little for its control connection to close.
    static constexpr int graceMs = GameSession::defaultStopWaitMs + 500;

    RunEnd(Vandrel &vandrel, const CredentialStore &store, QObject *parent = nullptr);
    // The grace time runs on `clock`.
    RunEnd(Vandrel &vandrel, const CredentialStore &store, Clock &clock, QObject *parent = nullptr);

    // Hides the windows and starts ending what is under way. False when nothing is:
    // finished() does not follow then.
    bool start();

signals:
    // Everything has ended, or the grace time is over.
    void finished();

private:
    void finishWhenDone();
    void finish();

    Vandrel &m_vandrel;
    const CredentialStore &m_store;
    Clock &m_clock;
    bool m_started = false;
    bool m_gameEnded = false;
    bool m_finished = false;
};
