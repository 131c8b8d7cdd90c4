#pragma once

#include "logcapture.h"

#include <QPoint>
#include <QQmlApplicationEngine>
#include <QStringList>

class QQuickImageProvider;
class QQuickItem;
class QQuickWindow;
class QWindow;

// Loads the program's main window document the way start-up does, with the given object
// published as context property and image provider "vandrel", and records the log.
class QmlHarness
{
public:
    QmlHarness();

    // The engine takes ownership of the launcher through the image provider registration.
    template <typename Launcher> bool load(Launcher *launcher) { return load(launcher, launcher); }

    QQuickWindow *window() const { return m_window; }
    QQmlApplicationEngine &engine() { return m_engine; }
    const LogCapture &log() const { return m_log; }

    // An object by the object names on its way down from `root`, e.g. "loginForm.usernameField";
    // each name is looked for anywhere below the previous one.
    static QObject *find(QObject *root, const QString &namePath);
    // The same from the main window down.
    QObject *object(const QString &namePath) const;
    QQuickItem *item(const QString &namePath) const;
    QVariant property(const QString &namePath, const char *name) const;
    // Centre of an item in window coordinates.
    QPoint centreOf(const QString &namePath) const;
    void click(const QString &namePath);
    // Has the launcher report a successful login and waits until the channel screen shows.
    bool showChannelScreen(QObject *launcher);
    // The texts of every item shown inside a popup, as they read.
    QStringList popupTexts(const QString &popupName) const;
    // Saves the window (the main window unless another is given) as "<name>.png" into the
    // folder VANDREL_TEST_SHOTS names, when it is set, so that a person can look at what a
    // test saw.
    void saveShot(const QString &name, QWindow *window = nullptr) const;
    // The controls below `root` whose focus ring shows, by object name.
    static QStringList shownFocusRings(QQuickItem *root);
    // Warnings and script errors that name one of the documents.
    QStringList qmlWarnings() const;

private:
    bool load(QObject *launcher, QQuickImageProvider *provider);

    LogCapture m_log;
    QQmlApplicationEngine m_engine;
    QQuickWindow *m_window = nullptr;
};
