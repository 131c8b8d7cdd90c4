#include "qmlharness.h"

#include <QQmlContext>
#include <QQmlExpression>
#include <QQuickImageProvider>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

QmlHarness::QmlHarness() = default;

bool QmlHarness::load(QObject *launcher, QQuickImageProvider *provider)
{
    m_engine.rootContext()->setContextProperty(QStringLiteral("vandrel"), launcher);
    m_engine.addImageProvider(QStringLiteral("vandrel"), provider);
    m_engine.load(QUrl(QStringLiteral("qrc:/res/qml/main.qml")));
    if (m_engine.rootObjects().isEmpty())
        return false;
    m_window = qobject_cast<QQuickWindow *>(m_engine.rootObjects().constFirst());
    if (!m_window)
        return false;
    m_window->requestActivate();
    return QTest::qWaitForWindowExposed(m_window) && QTest::qWaitForWindowActive(m_window);
}

namespace
{

// The contexts in which the ids of the document that defines `object` can be resolved:
// the object's own (for the main window), and those of the objects that document declares
// inside it, since the engine reports a component's root in the context that uses it.
QList<QQmlContext *> documentContexts(QObject *object)
{
    QList<QQmlContext *> contexts{qmlContext(object)};
    QObjectList children = object->children();
    if (auto *item = qobject_cast<QQuickItem *>(object)) {
        for (QQuickItem *child : item->childItems())
            children.append(child);
    }
    for (QObject *child : children) {
        QQmlContext *context = qmlContext(child);
        if (context && !contexts.contains(context))
            contexts.append(context);
    }
    return contexts;
}

} // namespace

QObject *QmlHarness::object(const QString &idPath) const
{
    QObject *current = m_window;
    const QStringList ids = idPath.split(QLatin1Char('.'));
    for (const QString &id : ids) {
        QObject *found = nullptr;
        for (QQmlContext *context : documentContexts(current)) {
            found = context->contextProperty(id).value<QObject *>();
            if (!found) {
                QQmlExpression expression(context, current, id);
                const QVariant value = expression.evaluate();
                expression.clearError();
                found = value.value<QObject *>();
            }
            if (found)
                break;
        }
        if (!found)
            return nullptr;
        current = found;
    }
    return current;
}

QQuickItem *QmlHarness::item(const QString &idPath) const
{
    return qobject_cast<QQuickItem *>(object(idPath));
}

QVariant QmlHarness::property(const QString &idPath, const char *name) const
{
    QObject *target = object(idPath);
    return target ? target->property(name) : QVariant();
}

QPoint QmlHarness::centreOf(const QString &idPath) const
{
    const QQuickItem *target = item(idPath);
    if (!target)
        return {};
    return target->mapToScene(QPointF(target->width() / 2, target->height() / 2)).toPoint();
}

void QmlHarness::click(const QString &idPath)
{
    QTest::mouseClick(m_window, Qt::LeftButton, Qt::NoModifier, centreOf(idPath));
}

QStringList QmlHarness::popupTexts(const QString &popupId) const
{
    QStringList texts;
    auto *content = property(popupId, "contentItem").value<QQuickItem *>();
    if (!content)
        return texts;
    QList<QQuickItem *> pending = content->childItems();
    while (!pending.isEmpty()) {
        QQuickItem *child = pending.takeFirst();
        const QString text = child->property("text").toString();
        if (!text.isEmpty())
            texts.append(text);
        pending.append(child->childItems());
    }
    return texts;
}

QStringList QmlHarness::qmlWarnings() const
{
    QStringList warnings;
    for (const LogCapture::Line &line : m_log.lines()) {
        if (line.type != QtDebugMsg && line.type != QtInfoMsg &&
            (line.text.contains(QLatin1String("qrc:/")) ||
             line.text.contains(QLatin1String(".qml"))))
            warnings.append(line.text);
    }
    return warnings;
}
