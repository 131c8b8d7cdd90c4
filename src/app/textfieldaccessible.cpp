/*
 * Gives Qt Quick text inputs an accessible interface that screen readers query for a field's name,
 * role, state, text, selection, cursor and focus action. A factory installed once picks out
 * QQuickTextInput items. Every query then reads or writes the item's QML properties by name, or
 * invokes its methods through the meta-object system. All text handed out goes through shownText,
 * which replaces a hidden text with one masking character per shown character, so lengths, offsets
 * and extracts match the screen.
 */
#include "app/textfieldaccessible.h"

#include <QQuickItem>
#include <QQuickWindow>

namespace
{

// TextInput.Normal; every other echo mode hides what is typed, at least while not editing.
constexpr int normalEchoMode = 0;
// Shown when the style names no masking character.
constexpr char16_t defaultMaskCharacter = u'\u25cf';

// Returning null for anything that is not a text input leaves the object to the other installed
// factories and to Qt's own lookup; the class name argument is not consulted.
QAccessibleInterface *textFieldFactory(const QString &, QObject *object)
{
    auto *item = qobject_cast<QQuickItem *>(object);
    if (!item || !item->inherits("QQuickTextInput"))
        return nullptr;
    return new TextFieldAccessible(item);
}

} // namespace

TextFieldAccessible::TextFieldAccessible(QQuickItem *item) : QuickLeafAccessible(item) {}

void TextFieldAccessible::install()
{
    QAccessible::installFactory(textFieldFactory);
}

// Compares echoMode as a plain integer, so every mode other than Normal counts as hiding.
bool TextFieldAccessible::hidesText() const
{
    return item()->property("echoMode").toInt() != normalEchoMode;
}

// As many masking characters as the field shows, whatever it shows: a password field may
// show the last typed character for a moment, and one that echoes while editing shows the text.
QString TextFieldAccessible::shownText() const
{
    if (!hidesText())
        return item()->property("text").toString();
    // Only the first character of passwordCharacter is used. For example, displayText "ab" with an
    // empty passwordCharacter gives two default masking characters.
    const QString mask = item()->property("passwordCharacter").toString();
    const QChar character = mask.isEmpty() ? QChar(defaultMaskCharacter) : mask.at(0);
    return QString(item()->property("displayText").toString().size(), character);
}

QAccessible::Role TextFieldAccessible::role() const
{
    return QAccessible::EditableText;
}

QString TextFieldAccessible::text(QAccessible::Text type) const
{
    const QObject *properties = attached();
    switch (type) {
    // A non-empty Accessible.name set on the item wins; the accessibleName property is the
    // fallback, also when there is no attached object.
    case QAccessible::Name: {
        const QString name = properties ? properties->property("name").toString() : QString();
        return name.isEmpty() ? item()->property("accessibleName").toString() : name;
    }
    case QAccessible::Description:
        return properties ? properties->property("description").toString() : QString();
    case QAccessible::Value:
        return shownText();
    default:
        return QString();
    }
}

QAccessible::State TextFieldAccessible::state() const
{
    QAccessible::State state = itemState();
    const bool readOnly = item()->property("readOnly").toBool();
    // A disabled field cannot take focus, in line with actionNames, which then offers no focus
    // action.
    state.focusable = item()->isEnabled();
    state.editable = !readOnly;
    state.readOnly = readOnly;
    state.selectableText = true;
    state.passwordEdit = hidesText();
    return state;
}

// The text and action interfaces are this same object seen through another base class, so no
// second object is created.
void *TextFieldAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface *>(this);
    if (type == QAccessible::ActionInterface)
        return static_cast<QAccessibleActionInterface *>(this);
    return QAccessibleObject::interface_cast(type);
}

void TextFieldAccessible::selection(int selectionIndex, int *startOffset, int *endOffset) const
{
    *startOffset = 0;
    *endOffset = 0;
    // Both offsets stay 0 for any index other than 0 and when nothing is selected, so the caller
    // never reads unset values.
    if (selectionIndex != 0 || selectionCount() == 0)
        return;
    *startOffset = item()->property("selectionStart").toInt();
    *endOffset = item()->property("selectionEnd").toInt();
}

int TextFieldAccessible::selectionCount() const
{
    // An empty selection, whose start equals its end, counts as none.
    return item()->property("selectionStart") != item()->property("selectionEnd") ? 1 : 0;
}

// A text field has one selection at most.
void TextFieldAccessible::addSelection(int startOffset, int endOffset)
{
    // Replaces whatever is selected rather than adding a second range.
    setSelection(0, startOffset, endOffset);
}

void TextFieldAccessible::removeSelection(int selectionIndex)
{
    if (selectionIndex == 0)
        QMetaObject::invokeMethod(item(), "deselect");
}

void TextFieldAccessible::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    if (selectionIndex == 0)
        QMetaObject::invokeMethod(item(), "select", Q_ARG(int, startOffset), Q_ARG(int, endOffset));
}

int TextFieldAccessible::cursorPosition() const
{
    return item()->property("cursorPosition").toInt();
}

void TextFieldAccessible::setCursorPosition(int position)
{
    item()->setProperty("cursorPosition", position);
}

QString TextFieldAccessible::text(int startOffset, int endOffset) const
{
    const QString shown = shownText();
    // Offsets are clamped into the shown text, and a negative end means its end. With 5 shown
    // characters, (2, -1) gives the last three, (7, 9) gives an empty string, and (3, 1) becomes
    // (3, 3), also empty.
    const int start = qBound(0, startOffset, shown.size());
    const int end = endOffset < 0 ? shown.size() : qBound(start, endOffset, shown.size());
    return shown.mid(start, end - start);
}

int TextFieldAccessible::characterCount() const
{
    return shownText().size();
}

QRect TextFieldAccessible::characterRect(int offset) const
{
    const QQuickWindow *window = item()->window();
    QRectF inItem;
    // positionToRectangle answers in item coordinates. These are mapped into the scene, widened to
    // whole pixels and shifted by the window's screen position. Without a window, or if the call
    // fails, an empty rectangle comes back.
    if (!window || !QMetaObject::invokeMethod(item(), "positionToRectangle",
                                              Q_RETURN_ARG(QRectF, inItem), Q_ARG(int, offset)))
        return QRect();
    return item()->mapRectToScene(inItem).toAlignedRect().translated(
        window->mapToGlobal(QPoint(0, 0)));
}

// Not offered: Qt Quick's position lookup is made for scripts only.
int TextFieldAccessible::offsetAtPoint(const QPoint &) const
{
    return -1;
}

// The field scrolls to its cursor by itself.
void TextFieldAccessible::scrollToSubstring(int, int) {}

// Reports the whole text as one run with no attributes, whatever offset is asked for.
QString TextFieldAccessible::attributes(int, int *startOffset, int *endOffset) const
{
    *startOffset = 0;
    *endOffset = characterCount();
    return QString();
}

QStringList TextFieldAccessible::actionNames() const
{
    // doAction checks names against this list, so a disabled field ignores even the focus action.
    if (!item()->isEnabled())
        return {};
    return {setFocusAction()};
}

void TextFieldAccessible::doAction(const QString &actionName)
{
    if (actionNames().contains(actionName))
        item()->forceActiveFocus(Qt::OtherFocusReason);
}

QStringList TextFieldAccessible::keyBindingsForAction(const QString &) const
{
    return {};
}
