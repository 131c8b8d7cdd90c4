import QtQuick 2.5
import QtQuick.Window 2.12
import QtQuick.Controls 2.12

Window {
    id: keysDialog
    width: 880
    height: 530
    title: qsTr("Controls")
    flags: Qt.Window | Qt.WindowStaysOnTopHint

    Image {
        id: keysHintImage
        source: "qrc:/res/img/keys.jpeg"
        width: 856
        height: 266
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.top
        anchors.topMargin: 10
        Accessible.role: Accessible.Graphic
        Accessible.name: qsTr("Hot keys and game pad keys")
        Accessible.description: qsTr("Hot keys during a stream: Ctrl+Alt+Shift+Z frees the mouse, Ctrl+Alt+Shift+Q quits the stream, Ctrl+Alt+Shift+X switches to full screen, Alt+3 turns the keyboard into a game pad and Alt+4 turns it back. Game pad keys: W, A, S and D are up, left, down and right; Q and E are the left and right bumpers; U, I, J and K are the X, Y, A and B buttons; Tab is Back, Space jumps (A) and Enter is Start; the arrow keys are the D-pad; the mouse is the right stick and its left and right buttons are the triggers.")
    }

    // The launcher's own keys beside a game controller's buttons.
    Image {
        objectName: "launcherKeysImage"
        source: "qrc:/res/img/launcher_keys.jpeg"
        width: 856
        height: 176
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: keysHintImage.bottom
        anchors.topMargin: 10
        Accessible.role: Accessible.Graphic
        Accessible.name: qsTr("Keys and game controller buttons in the launcher")
        Accessible.description: qsTr("In the launcher, the arrow keys and Tab, or a game controller's D-pad and left stick, move between the controls; Enter, or the A button (Cross), presses the focused control; Escape, or the B button (Circle), closes a message or this window; Alt+1, or the Start button (Options), opens this help. Typing needs a keyboard: a controller moves and presses only.")
    }

    Button {
        objectName: "closeButton"
        text: qsTr("Close")
        Accessible.name: text
        focus: true
        Keys.onReturnPressed: clicked()
        Keys.onEnterPressed: clicked()
        Keys.onEscapePressed: keysDialog.close()
        width: 120
        x: 750
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 10
        onClicked: keysDialog.close()

        FocusRing {}
    }
}
