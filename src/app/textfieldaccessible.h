#pragma once

#include "app/quickleafaccessible.h"

// The accessible face of a text field (a Qt Quick TextInput or TextField). Qt Quick's own
// hands a password field's text in clear to every assistive technology on the desktop, and
// reports no name for it, as Qt drops the name of a password field. This one reports the
// masking characters the screen shows instead of a hidden text, the role of a password text,
// and a name: the item's Accessible name, or for a password field its `accessibleName`
// property. A field that shows its text is reported as Qt Quick does.
class TextFieldAccessible : public QuickLeafAccessible,
                            public QAccessibleTextInterface,
                            public QAccessibleActionInterface
{
public:
    explicit TextFieldAccessible(QQuickItem *item);

    // Makes every text field created from now on use this interface.
    static void install();

    QAccessible::Role role() const override;
    QString text(QAccessible::Text type) const override;
    QAccessible::State state() const override;
    void *interface_cast(QAccessible::InterfaceType type) override;

    void selection(int selectionIndex, int *startOffset, int *endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint &point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int *startOffset, int *endOffset) const override;

    QStringList actionNames() const override;
    void doAction(const QString &actionName) override;
    QStringList keyBindingsForAction(const QString &actionName) const override;

private:
    bool hidesText() const;
    // The field's text as a screen reader may have it.
    QString shownText() const;
};
