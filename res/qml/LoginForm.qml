import QtQuick 2.7
import QtQuick.Controls 2.2

Rectangle {
    id: loginScreen
    width: 800
    height: 600

    Accessible.role: Accessible.Pane
    Accessible.name: qsTr("Log in to Vandrel")

    // Released, not kept in the image cache, once the channel screen has taken over.
    Image {
        anchors.fill: parent
        cache: false
        source: loginScreen.visible ? "qrc:/res/img/StartMenu/login_background.jpg" : ""
    }

    TextField {
        id: usernameField
        objectName: "usernameField"
        x: 316
        y: 232
        width: 338
        height: 56
        font.pixelSize: 32
        focus: true
        Accessible.name: qsTr("User name")
        onAccepted: passwordField.forceActiveFocus()

        FocusRing {}
    }

    TextField {
        id: passwordField
        objectName: "passwordField"
        x: 316
        y: 330
        width: 338
        height: 56
        font.pixelSize: 32
        echoMode: TextInput.Password
        Accessible.name: qsTr("Password")
        onAccepted: loginButton.clicked()

        FocusRing {}
    }

    PictureButton {
        id: loginButton
        objectName: "loginButton"
        x: 438
        y: 414
        width: 102
        height: 41
        enabledImage: "qrc:/res/img/StartMenu/login_button.png"
        pressedImage: "qrc:/res/img/StartMenu/login_button_pressed.png"
        Accessible.name: qsTr("Log in")
        Accessible.description: qsTr("Logs in with the user name and password.")
        onClicked: vandrel.tryLogin(usernameField.text, passwordField.text)
    }

    PictureButton {
        id: signupButton
        objectName: "signupButton"
        x: 552
        y: 414
        width: 102
        height: 41
        enabledImage: "qrc:/res/img/StartMenu/signup_button.png"
        pressedImage: "qrc:/res/img/StartMenu/signup_button_pressed.png"
        Accessible.name: qsTr("Sign up")
        Accessible.description: qsTr("Opens the sign-up page in the browser.")
        onClicked: vandrel.trySignup()
    }

    PictureButton {
        id: donateButton
        objectName: "donateButton"
        x: 61
        y: 57
        width: 110
        height: 92
        enabledImage: "qrc:/res/img/StartMenu/donate_button.png"
        pressedImage: "qrc:/res/img/StartMenu/donate_button_pressed.png"
        Accessible.name: qsTr("Donate")
        Accessible.description: qsTr("Opens the donation page in the browser.")
        onClicked: vandrel.tryDonate()
    }

    PictureButton {
        id: twitchButton
        objectName: "twitchButton"
        x: 58
        y: 496
        width: 54
        height: 54
        enabledImage: "qrc:/res/img/StartMenu/twitch_button.png"
        pressedImage: "qrc:/res/img/StartMenu/twitch_button_pressed.png"
        Accessible.name: qsTr("Open Twitch")
        Accessible.description: qsTr("Opens the Twitch page in the browser.")
        ToolTip.visible: hovered
        ToolTip.delay: 500
        ToolTip.text: qsTr("Twitch")
        onClicked: vandrel.tryTwitch()
    }

    PictureButton {
        id: discordButton
        objectName: "discordButton"
        x: 148
        y: 496
        width: 54
        height: 54
        enabledImage: "qrc:/res/img/StartMenu/discord_button.png"
        pressedImage: "qrc:/res/img/StartMenu/discord_button_pressed.png"
        Accessible.name: qsTr("Open Discord")
        Accessible.description: qsTr("Opens the Discord community in the browser.")
        ToolTip.visible: hovered
        ToolTip.delay: 500
        ToolTip.text: qsTr("Discord")
        onClicked: vandrel.tryDiscord()
    }

    PictureButton {
        id: youtubeButton
        objectName: "youtubeButton"
        x: 238
        y: 496
        width: 54
        height: 54
        enabledImage: "qrc:/res/img/StartMenu/youtube_button.png"
        pressedImage: "qrc:/res/img/StartMenu/youtube_button_pressed.png"
        Accessible.name: qsTr("Open YouTube")
        Accessible.description: qsTr("Opens the YouTube channel in the browser.")
        ToolTip.visible: hovered
        ToolTip.delay: 500
        ToolTip.text: qsTr("Youtube")
        onClicked: vandrel.tryYoutube()
    }
}
