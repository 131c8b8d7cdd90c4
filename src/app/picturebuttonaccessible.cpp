#include "app/picturebuttonaccessible.h"

#include <QQuickItem>
#include <QQuickWindow>

namespace
{

// QML names the type of a document's root after the file.
bool isPictureButton(const QObject *object)
{
    for (const QMetaObject *meta = object->metaObject(); meta; meta = meta->superClass()) {
        if (qstrncmp(meta->className(), "PictureButton_QML", 17) == 0)
            return true;
    }
    return false;
}

QAccessibleInterface *pictureButtonFactory(const QString &, QObject *object)
{
    auto *item = qobject_cast<QQuickItem *>(object);
    if (!item || !isPictureButton(item))
        return nullptr;
    return new PictureButtonAccessible(item);
}

} // namespace

PictureButtonAccessible::PictureButtonAccessible(QQuickItem *item) : QAccessibleObject(item) {}

void PictureButtonAccessible::install()
{
    QAccessible::installFactory(pictureButtonFactory);
}

QQuickItem *PictureButtonAccessible::item() const
{
    return static_cast<QQuickItem *>(object());
}

QObject *PictureButtonAccessible::attached() const
{
    for (QObject *child : item()->children()) {
        if (child->inherits("QQuickAccessibleAttached"))
            return child;
    }
    return nullptr;
}

QAccessibleInterface *PictureButtonAccessible::parent() const
{
    QQuickWindow *window = item()->window();
    QQuickItem *content = window ? window->contentItem() : nullptr;
    for (QQuickItem *up = item()->parentItem(); up && up != content; up = up->parentItem()) {
        if (QAccessibleInterface *node = QAccessible::queryAccessibleInterface(up))
            return node;
    }
    return window ? QAccessible::queryAccessibleInterface(window) : nullptr;
}

// The picture and the focus ring inside are the button itself to a screen reader.
QAccessibleInterface *PictureButtonAccessible::child(int) const
{
    return nullptr;
}

int PictureButtonAccessible::childCount() const
{
    return 0;
}

int PictureButtonAccessible::indexOfChild(const QAccessibleInterface *) const
{
    return -1;
}

QAccessible::Role PictureButtonAccessible::role() const
{
    const QObject *properties = attached();
    return properties ? QAccessible::Role(properties->property("role").toInt())
                      : QAccessible::Button;
}

QString PictureButtonAccessible::text(QAccessible::Text type) const
{
    const QObject *properties = attached();
    if (!properties)
        return QString();
    switch (type) {
    case QAccessible::Name:
        return properties->property("name").toString();
    case QAccessible::Description:
        return properties->property("description").toString();
    default:
        return QString();
    }
}

QAccessible::State PictureButtonAccessible::state() const
{
    QAccessible::State state;
    const QQuickWindow *window = item()->window();
    state.invisible =
        !window || !window->isVisible() || !item()->isVisible() || qFuzzyIsNull(item()->opacity());
    state.disabled = !item()->isEnabled();
    state.focusable = item()->isEnabled() && item()->activeFocusOnTab();
    state.focused = item()->hasActiveFocus();
    return state;
}

QRect PictureButtonAccessible::rect() const
{
    const QQuickWindow *window = item()->window();
    if (!window)
        return QRect();
    const QRectF scene = item()->mapRectToScene(QRectF(0, 0, item()->width(), item()->height()));
    return scene.toAlignedRect().translated(window->mapToGlobal(QPoint(0, 0)));
}

QWindow *PictureButtonAccessible::window() const
{
    return item()->window();
}

void *PictureButtonAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::ActionInterface)
        return static_cast<QAccessibleActionInterface *>(this);
    return QAccessibleObject::interface_cast(type);
}

QStringList PictureButtonAccessible::actionNames() const
{
    if (!item()->isEnabled())
        return {};
    return {pressAction(), setFocusAction()};
}

void PictureButtonAccessible::doAction(const QString &actionName)
{
    if (!actionNames().contains(actionName))
        return;
    if (actionName == setFocusAction()) {
        item()->forceActiveFocus(Qt::OtherFocusReason);
        return;
    }
    if (QObject *properties = attached())
        QMetaObject::invokeMethod(properties, "pressAction");
}

QStringList PictureButtonAccessible::keyBindingsForAction(const QString &) const
{
    return {};
}
