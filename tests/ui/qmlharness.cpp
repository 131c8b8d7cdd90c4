/*
 * Drives the launcher's QML interface in tests. load registers the types and accessibility hooks,
 * exposes the launcher object and image provider under one name, loads main.qml, and waits until
 * its window is shown and active. The other methods find objects by dot-separated objectName
 * paths, searched breadth-first through QObject children, visual children and a window's content
 * item. With the objects found, they read properties, click item centres, list popup texts, save
 * screenshots, pick QML warnings out of captured log lines and list visible focus rings. Those
 * methods search from m_window, so they find nothing until load has succeeded.
 */
#include "qmlharness.h"

#include "app/picturebuttonaccessible.h"
#include "app/textfieldaccessible.h"
#include "launcher/loginproblem.h"

#include <QDir>
#include <QPixmap>
#include <QQmlContext>
#include <QQuickImageProvider>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <QSet>
#include <QSignalSpy>
#include <QTest>

QmlHarness::QmlHarness() = default;

bool QmlHarness::load(QObject *launcher, QQuickImageProvider *provider)
{
    // Done before m_engine.load, because main.qml is compiled during the load and needs these
    // types and hooks present.
    LoginProblem::registerQmlType();
    PictureButtonAccessible::install();
    TextFieldAccessible::install();
    m_engine.rootContext()->setContextProperty(QStringLiteral("vandrel"), launcher);
    m_engine.addImageProvider(QStringLiteral("vandrel"), provider);
    m_engine.load(QUrl(QStringLiteral("qrc:/res/qml/main.qml")));
    // A failed load leaves no root objects.
    if (m_engine.rootObjects().isEmpty())
        return false;
    // m_window stays null if the root is not a QQuickWindow.
    m_window = qobject_cast<QQuickWindow *>(m_engine.rootObjects().constFirst());
    if (!m_window)
        return false;
    m_window->requestActivate();
    // True only if the window becomes both exposed and active within QTest's default timeouts.
    return QTest::qWaitForWindowExposed(m_window) && QTest::qWaitForWindowActive(m_window);
}

namespace
{

// An object's visual children and its own: declared items are only the former, timers and
// popups only the latter, and a popup's content hangs below its own item.
QObjectList childrenOf(const QObject *object)
{
    QObjectList children = object->children();
    if (const auto *item = qobject_cast<const QQuickItem *>(object)) {
        for (QQuickItem *child : item->childItems())
            children.append(child);
    }
    if (const auto *window = qobject_cast<const QQuickWindow *>(object))
        children.append(window->contentItem());
    return children;
}

// Breadth-first, so the shallowest match wins. The seen set stops an item that is both a QObject
// child and a visual child from being visited twice.
QObject *descendantNamed(QObject *root, const QString &name)
{
    QObjectList pending = childrenOf(root);
    QSet<QObject *> seen;
    while (!pending.isEmpty()) {
        QObject *candidate = pending.takeFirst();
        if (seen.contains(candidate))
            continue;
        seen.insert(candidate);
        if (candidate->objectName() == name)
            return candidate;
        pending.append(childrenOf(candidate));
    }
    return nullptr;
}

} // namespace

// For "a.b", the search finds "a" anywhere below root, then "b" anywhere below that. A null root
// or any step that is not found yields nullptr.
QObject *QmlHarness::find(QObject *root, const QString &namePath)
{
    QObject *current = root;
    const QStringList names = namePath.split(QLatin1Char('.'));
    for (const QString &name : names) {
        if (!current)
            break;
        current = descendantNamed(current, name);
    }
    return current;
}

QObject *QmlHarness::object(const QString &namePath) const
{
    return find(m_window, namePath);
}

QQuickItem *QmlHarness::item(const QString &namePath) const
{
    // Null when nothing is found or the object is not a QQuickItem.
    return qobject_cast<QQuickItem *>(object(namePath));
}

QVariant QmlHarness::property(const QString &namePath, const char *name) const
{
    QObject *target = object(namePath);
    // An invalid QVariant when the object is missing or has no such property.
    return target ? target->property(name) : QVariant();
}

QPoint QmlHarness::centreOf(const QString &namePath) const
{
    const QQuickItem *target = item(namePath);
    // A missing item gives (0,0), so click then lands at the window's top-left corner.
    if (!target)
        return {};
    // Scene coordinates are the window coordinates that QTest::mouseClick expects.
    return target->mapToScene(QPointF(target->width() / 2, target->height() / 2)).toPoint();
}

void QmlHarness::click(const QString &namePath)
{
    QTest::mouseClick(m_window, Qt::LeftButton, Qt::NoModifier, centreOf(namePath));
}

bool QmlHarness::showChannelScreen(QObject *launcher)
{
    // Invoked by name, with a user and password, as a successful login would be.
    QMetaObject::invokeMethod(launcher, "loginSuccessful", Q_ARG(QString, QStringLiteral("alice")),
                              Q_ARG(QString, QStringLiteral("secret")));
    // The screen is made a piece at a time between frames.
    return QTest::qWaitFor([this] { return property("mainForm", "visible").toBool(); });
}

QStringList QmlHarness::popupTexts(const QString &popupName) const
{
    QStringList texts;
    // Null when the popup is missing or has no content item.
    auto *content = property(popupName, "contentItem").value<QQuickItem *>();
    if (!content)
        return texts;
    // Collects every descendant with non-empty text, breadth-first, in the order a level lists its
    // children.
    QList<QQuickItem *> pending = content->childItems();
    while (!pending.isEmpty()) {
        QQuickItem *child = pending.takeFirst();
        // As a reader sees them: the joiners that keep options and paths whole are invisible,
        // a no-break space is a space.
        const QString text = child->property("text")
                                 .toString()
                                 .remove(QChar(0x2060))
                                 .replace(QChar::Nbsp, QLatin1Char(' '));
        if (!text.isEmpty())
            texts.append(text);
        pending.append(child->childItems());
    }
    return texts;
}

void QmlHarness::saveShot(const QString &name, QWindow *window) const
{
    // A null window means the harness's own window.
    if (!window)
        window = m_window;
    const QString folder = qEnvironmentVariable("VANDREL_TEST_SHOTS");
    // Saving is a no-op unless VANDREL_TEST_SHOTS names a folder; the shot is saved there as name
    // plus ".png".
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    // The last frame may be older than the last change: a new one shows it.
    if (auto *quickWindow = qobject_cast<QQuickWindow *>(window)) {
        QSignalSpy frame(quickWindow, &QQuickWindow::frameSwapped);
        quickWindow->update();
        // Waits up to QSignalSpy's default timeout.
        frame.wait();
    }
    // The offscreen platform cannot hand its picture to QQuickWindow::grabWindow, but the
    // screen reads it out of the backing store.
    window->screen()
        ->grabWindow(window->winId())
        .save(QDir(folder).filePath(name + QStringLiteral(".png")));
}

QStringList QmlHarness::qmlWarnings() const
{
    QStringList warnings;
    for (const LogCapture::Line &line : m_log.lines()) {
        // Keeps warning, critical and fatal lines that point at a QML source.
        if (line.type != QtDebugMsg && line.type != QtInfoMsg &&
            (line.text.contains(QLatin1String("qrc:/")) ||
             line.text.contains(QLatin1String(".qml"))))
            warnings.append(line.text);
    }
    return warnings;
}

// Returns, in breadth-first order, one name for each visible "focusRing" item: the objectName of
// its nearest named ancestor, or an empty string when no ancestor has a name.
QStringList QmlHarness::shownFocusRings(QQuickItem *root)
{
    QStringList owners;
    QList<QQuickItem *> pending{root};
    while (!pending.isEmpty()) {
        QQuickItem *item = pending.takeFirst();
        // isVisible is false when any parent is hidden, so rings inside hidden parents are
        // skipped.
        if (item->objectName() == QLatin1String("focusRing") && item->isVisible()) {
            QQuickItem *owner = item->parentItem();
            // The popup's button draws its ring inside its background.
            while (owner && owner->objectName().isEmpty())
                owner = owner->parentItem();
            owners.append(owner ? owner->objectName() : QString());
        }
        pending.append(item->childItems());
    }
    return owners;
}
