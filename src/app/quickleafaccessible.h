#pragma once

#include <QAccessibleObject>

class QQuickItem;

// What the accessible faces of our own Qt Quick controls share: a control with no accessible
// children, found below the nearest accessible item above it, drawn where the item is.
class QuickLeafAccessible : public QAccessibleObject
{
public:
    explicit QuickLeafAccessible(QQuickItem *item);

    QAccessibleInterface *parent() const override;
    QAccessibleInterface *child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QRect rect() const override;
    QWindow *window() const override;

protected:
    QQuickItem *item() const;
    // The object behind the item's Accessible properties.
    QObject *attached() const;
    // Shown, enabled and focused as the item is; what the control can do is the subclass's.
    QAccessible::State itemState() const;
};
