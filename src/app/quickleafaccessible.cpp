/*
 * Holds the accessibility behaviour shared by leaf Qt Quick controls. The interface wraps one item
 * and reports no children. Its parent is the first ancestor item that has an interface of its own,
 * or the window otherwise. Its screen rectangle is the item's box mapped through the scene to
 * global coordinates.
 */
#include "app/quickleafaccessible.h"

#include <QQuickItem>
#include <QQuickWindow>

QuickLeafAccessible::QuickLeafAccessible(QQuickItem *item) : QAccessibleObject(item) {}

QQuickItem *QuickLeafAccessible::item() const
{
    return static_cast<QQuickItem *>(object());
}

QObject *QuickLeafAccessible::attached() const
{
    // Null when the item has no attached Accessible object among its children.
    for (QObject *child : item()->children()) {
        if (child->inherits("QQuickAccessibleAttached"))
            return child;
    }
    return nullptr;
}

QAccessibleInterface *QuickLeafAccessible::parent() const
{
    QQuickWindow *window = item()->window();
    QQuickItem *content = window ? window->contentItem() : nullptr;
    // The walk stops below the window's content item and falls back to the window's own interface.
    for (QQuickItem *up = item()->parentItem(); up && up != content; up = up->parentItem()) {
        if (QAccessibleInterface *node = QAccessible::queryAccessibleInterface(up))
            return node;
    }
    // An item not yet in a window has no parent.
    return window ? QAccessible::queryAccessibleInterface(window) : nullptr;
}

// What the item draws inside (a picture, a focus ring, a background) is the control itself to
// a screen reader.
QAccessibleInterface *QuickLeafAccessible::child(int) const
{
    return nullptr;
}

int QuickLeafAccessible::childCount() const
{
    return 0;
}

int QuickLeafAccessible::indexOfChild(const QAccessibleInterface *) const
{
    return -1;
}

QRect QuickLeafAccessible::rect() const
{
    const QQuickWindow *window = item()->window();
    if (!window)
        return QRect();
    const QRectF scene = item()->mapRectToScene(QRectF(0, 0, item()->width(), item()->height()));
    // The box is rounded outward to whole pixels, then shifted by the window's screen origin. An
    // item at scene x 10.5 with width 100, in a window at 300, gives left edge 310 and width 101.
    return scene.toAlignedRect().translated(window->mapToGlobal(QPoint(0, 0)));
}

QWindow *QuickLeafAccessible::window() const
{
    return item()->window();
}

QAccessible::State QuickLeafAccessible::itemState() const
{
    QAccessible::State state;
    const QQuickWindow *window = item()->window();
    // Hidden when any of these holds: no window, a hidden window, a hidden item, or an opacity
    // near zero.
    state.invisible =
        !window || !window->isVisible() || !item()->isVisible() || qFuzzyIsNull(item()->opacity());
    state.disabled = !item()->isEnabled();
    state.focused = item()->hasActiveFocus();
    return state;
}
