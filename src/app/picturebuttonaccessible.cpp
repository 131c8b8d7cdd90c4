/*
 * Supplies the accessibility interface for picture buttons. An installed factory picks out Qt
 * Quick items whose type or base types come from the PictureButton QML document. For those, role,
 * name and description come from the item's Accessible attached object, and state and actions come
 * from the item's enabled and tab-focus settings.
 */
#include "app/picturebuttonaccessible.h"

#include <QQuickItem>

namespace
{

// QML names the type of a document's root after the file.
bool isPictureButton(const QObject *object)
{
    for (const QMetaObject *meta = object->metaObject(); meta; meta = meta->superClass()) {
        // Only the first 17 characters are compared, the length of "PictureButton_QML", so any
        // suffix QML appends after that prefix still matches. Walking the superclasses also
        // matches types derived from the button.
        if (qstrncmp(meta->className(), "PictureButton_QML", 17) == 0)
            return true;
    }
    return false;
}

QAccessibleInterface *pictureButtonFactory(const QString &, QObject *object)
{
    auto *item = qobject_cast<QQuickItem *>(object);
    // Returning null leaves the object to the other factories and Qt's own interfaces.
    if (!item || !isPictureButton(item))
        return nullptr;
    return new PictureButtonAccessible(item);
}

} // namespace

PictureButtonAccessible::PictureButtonAccessible(QQuickItem *item) : QuickLeafAccessible(item) {}

void PictureButtonAccessible::install()
{
    QAccessible::installFactory(pictureButtonFactory);
}

QAccessible::Role PictureButtonAccessible::role() const
{
    const QObject *properties = attached();
    // Without attached properties the button still reports itself as a button.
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
    QAccessible::State state = itemState();
    // An item is offered for focus only when it is enabled and also takes focus by Tab.
    state.focusable = item()->isEnabled() && item()->activeFocusOnTab();
    return state;
}

void *PictureButtonAccessible::interface_cast(QAccessible::InterfaceType type)
{
    // Only the action interface is handled here; any other interface type goes to the base class.
    if (type == QAccessible::ActionInterface)
        return static_cast<QAccessibleActionInterface *>(this);
    return QAccessibleObject::interface_cast(type);
}

QStringList PictureButtonAccessible::actionNames() const
{
    // A disabled button offers no action, so doAction below also refuses every name.
    if (!item()->isEnabled())
        return {};
    return {pressAction(), setFocusAction()};
}

void PictureButtonAccessible::doAction(const QString &actionName)
{
    // Checking against the current list keeps a disabled button from being pressed or focused.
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
