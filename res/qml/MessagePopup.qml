import QtQuick 2.12
import QtQuick.Controls 2.0
import QtQuick.Window 2.2
import "wholewords.js" as WholeWords

// A modal message in the middle of the window: a one-line title, or a wrapped text with
// optional details below it, and one button that closes the popup and then reports the click.
Popup {
    id: messagePopup

    property string title: ""
    property string text: ""
    property int textTopMargin: 20
    property int textWrapMode: Text.WordWrap
    property string details: ""
    // Paths and addresses the texts hold: like command-line options, shown without a line
    // break inside.
    property var paths: []
    property string buttonText: qsTr("Ok")
    // The popup is as tall as this, or taller where its texts need it, as a longer
    // translation may.
    property int minimumHeight: 0
    // The control that had the keyboard focus before the popup took it; it gets it back.
    property Item focusBefore: null

    // What a screen reader says for the popup: its texts in reading order.
    readonly property string spokenText: [title, text, details].filter(function(part) {
        return part !== ""
    }).join("\n")

    signal buttonClicked()

    anchors.centerIn: parent
    height: Math.max(minimumHeight, content.item ? content.item.neededHeight : 0)
    modal: true
    padding: 0
    closePolicy: Popup.CloseOnEscape
    // The frame around the content is the item a screen reader meets as the dialog.
    Component.onCompleted: {
        var frame = contentItem.parent
        frame.Accessible.role = Accessible.AlertMessage
        frame.Accessible.name = Qt.binding(function() { return messagePopup.spokenText })
    }
    // The button always takes the focus, so that the keyboard alone can close the popup.
    function takeFocus() {
        content.item.button.forceActiveFocus()
    }

    onAboutToShow: {
        content.active = true
        if (!content.item.button.activeFocus)
            focusBefore = content.Window.activeFocusItem
    }
    onOpened: takeFocus()
    onClosed: {
        if (focusBefore && focusBefore.visible)
            focusBefore.forceActiveFocus()
        focusBefore = null
    }
    background: Rectangle {
        color: "#444444"
    }

    // Made when the popup first opens: most runs never show a message.
    contentItem: Loader {
        id: content
        active: false
        sourceComponent: Component {
            Item {
                property alias button: button
                // Room for every text, then the button below them.
                readonly property real neededHeight: {
                    var bottom = titleText.y + titleText.height
                    if (messagePopup.text !== "")
                        bottom = messageText.y + messageText.height
                    if (messagePopup.details !== "")
                        bottom = detailsText.y + detailsText.height
                    return Math.ceil(bottom) + 20 + button.height + button.anchors.bottomMargin
                }

                Text {
                    id: titleText
                    anchors.horizontalCenter: parent.horizontalCenter
                    anchors.top: parent.top
                    anchors.topMargin: 20
                    // A title longer than the popup, as some languages make it, wraps.
                    width: parent.width - 16
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    text: WholeWords.keptWhole(messagePopup.title, messagePopup.paths)
                    color: "#dddddd"
                    font.pixelSize: 20
                }

                Text {
                    id: messageText
                    anchors.horizontalCenter: parent.horizontalCenter
                    // Below the title, however many lines it takes.
                    y: messagePopup.title === ""
                       ? messagePopup.textTopMargin
                       : Math.max(messagePopup.textTopMargin, titleText.y + titleText.height + 16)
                    width: 560
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: messagePopup.textWrapMode
                    text: WholeWords.keptWhole(messagePopup.text, messagePopup.paths)
                    color: "#dddddd"
                    font.pixelSize: 16
                }

                Text {
                    id: detailsText
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: messageText.y + messageText.height + 40
                    width: 560
                    horizontalAlignment: Text.AlignHCenter
                    // A path longer than a whole line still breaks, where it must.
                    wrapMode: Text.Wrap
                    text: WholeWords.keptWhole(messagePopup.details, messagePopup.paths)
                    color: "#dddddd"
                    font.pixelSize: 16
                }

                Button {
                    id: button
                    objectName: "button"
                    // Wider for a longer word than the English one.
                    width: Math.max(120, buttonLabel.implicitWidth + 32)
                    height: 40
                    anchors.horizontalCenter: parent.horizontalCenter
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: 20
                    hoverEnabled: true
                    Accessible.name: messagePopup.buttonText
                    Accessible.description: messagePopup.spokenText
                    Keys.onReturnPressed: button.clicked()
                    Keys.onEnterPressed: button.clicked()
                    contentItem: Text {
                        id: buttonLabel
                        text: messagePopup.buttonText
                        color: "#dddddd"
                        font.pixelSize: 20
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                    }
                    background: Rectangle {
                        color: button.pressed ? "#666666" : (button.hovered ? "#555555" : "#444444")

                        FocusRing {
                            visible: button.activeFocus
                        }
                    }
                    onClicked: {
                        messagePopup.close()
                        messagePopup.buttonClicked()
                    }
                }
            }
        }
    }
}
