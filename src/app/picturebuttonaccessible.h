#pragma once

#include "app/quickleafaccessible.h"

// The accessible face of a picture button (res/qml/PictureButton.qml). Qt Quick's own
// reports every item enabled and always offers Press; a screen reader would then present a
// start button that cannot be used as usable. This one follows the item's `enabled`: a
// disabled button is reported disabled, not focusable, and offers no action. Name, role and
// description stay those set through the item's Accessible properties.
class PictureButtonAccessible : public QuickLeafAccessible, public QAccessibleActionInterface
{
public:
    explicit PictureButtonAccessible(QQuickItem *item);

    // Makes every picture button created from now on use this interface.
    static void install();

    QAccessible::Role role() const override;
    QString text(QAccessible::Text type) const override;
    QAccessible::State state() const override;
    void *interface_cast(QAccessible::InterfaceType type) override;

    QStringList actionNames() const override;
    void doAction(const QString &actionName) override;
    QStringList keyBindingsForAction(const QString &actionName) const override;
};
