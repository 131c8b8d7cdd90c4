import QtQuick 2.7
import QtQuick.Controls 2.2

Rectangle {
    id: loginScreen
    width: Constants.loginScreenSize.width
    height: Constants.loginScreenSize.height

    Accessible.role: Accessible.Pane
    Accessible.name: qsTr("Log in to Vandrel")
    // A language written from right to left sees the screen mirrored: every control is
    // anchored to the side it starts from, and Tab runs in the reading direction.
    LayoutMirroring.enabled: Qt.application.layoutDirection === Qt.RightToLeft
    LayoutMirroring.childrenInherit: true

    // One attempt at a time: a click while the site has not answered does nothing.
    function logIn() {
        if (!vandrel.loginBusy)
            vandrel.tryLogin(usernameField.text, passwordField.text)
    }

    // Not kept in the image cache: it is not needed again once the channel screen has taken over.
    Image {
        anchors.fill: parent
        cache: false
        source: "qrc:/res/img/StartMenu/login_background.jpg"
    }

    // The names of the fields, right-aligned before them, both at one size.
    ArtworkLabel {
        id: usernameLabel
        objectName: "usernameLabel"
        anchors.left: parent.left
        anchors.leftMargin: 130
        y: usernameField.y
        width: 170
        height: usernameField.height
        pixelSize: 24
        shownPixelSize: Math.min(usernameLabel.fittingPixelSize, passwordLabel.fittingPixelSize)
        color: "#dde3ea"
        horizontalAlignment: Text.AlignRight
        text: qsTranslate("Artwork", "Username *")
    }

    ArtworkLabel {
        id: passwordLabel
        objectName: "passwordLabel"
        anchors.left: parent.left
        anchors.leftMargin: 130
        y: passwordField.y
        width: 170
        height: passwordField.height
        pixelSize: 24
        shownPixelSize: usernameLabel.shownPixelSize
        color: "#dde3ea"
        horizontalAlignment: Text.AlignRight
        text: qsTranslate("Artwork", "Password *")
    }

    // Over the community links.
    ArtworkLabel {
        anchors.left: parent.left
        anchors.leftMargin: 58
        y: 570
        width: 240
        height: 20
        pixelSize: 13
        letterSpacing: 1.5
        color: "#8cc8ff"
        horizontalAlignment: Text.AlignLeft
        text: qsTranslate("Artwork", "JOIN THE COMMUNITY")
    }

    // Declared in reading order, top left to bottom right, which is the order of Tab.
    // The badge keeps its corner in either direction: on the other side it would cover the
    // logo, which is a picture.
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

        // Below the badge.
        ArtworkLabel {
            x: donateButton.picture.x
            y: donateButton.picture.y + donateButton.picture.height - 28
            width: donateButton.picture.width
            height: 26
            pixelSize: 20
            letterSpacing: 1.5
            text: qsTranslate("Artwork", "DONATE")
        }
    }

    TextField {
        id: usernameField
        objectName: "usernameField"
        // Mirrored with the screen: an empty field waits at the side its label is on.
        horizontalAlignment: TextInput.AlignLeft
        anchors.left: parent.left
        anchors.leftMargin: 316
        y: 232
        width: 338
        height: 56
        font.pixelSize: 32
        readOnly: vandrel.loginBusy
        focus: true
        Accessible.name: qsTr("User name")
        onAccepted: passwordField.forceActiveFocus()

        FieldWell {}
        FocusRing {}
    }

    TextField {
        id: passwordField
        objectName: "passwordField"
        horizontalAlignment: TextInput.AlignLeft
        anchors.left: parent.left
        anchors.leftMargin: 316
        y: 330
        width: 338
        height: 56
        font.pixelSize: 32
        echoMode: TextInput.Password
        readOnly: vandrel.loginBusy
        // Qt Quick drops the accessible name of a password field; the launcher's accessible
        // interface for text fields reads it from here.
        property string accessibleName: qsTr("Password")
        Accessible.name: accessibleName
        onAccepted: loginButton.clicked()

        FieldWell {}
        FocusRing {}
    }

    PictureButton {
        id: loginButton
        objectName: "loginButton"
        anchors.left: parent.left
        anchors.leftMargin: 438
        y: 414
        width: 102
        height: 41
        enabledImage: "qrc:/res/img/StartMenu/login_button.png"
        pressedImage: "qrc:/res/img/StartMenu/login_button_pressed.png"
        opacity: vandrel.loginBusy ? 0.5 : 1
        Accessible.name: qsTr("Log in")
        Accessible.description: vandrel.loginBusy
                                ? qsTr("The site has not answered the login yet.")
                                : qsTr("Logs in with the user name and password.")
        onClicked: loginScreen.logIn()

        ButtonFaceLabel {
            text: qsTranslate("Artwork", "Log in")
        }
    }

    // Turns beside the Log in button while the site has not answered.
    Item {
        id: loginBusyIndicator
        objectName: "loginBusyIndicator"
        property bool running: vandrel.loginBusy

        anchors.right: loginButton.left
        anchors.rightMargin: 12
        anchors.verticalCenter: loginButton.verticalCenter
        width: 30
        height: 30
        visible: running
        Accessible.role: Accessible.Animation
        Accessible.name: qsTr("Logging in")

        Repeater {
            model: 8

            Rectangle {
                x: (loginBusyIndicator.width - width) / 2
                   + Math.cos(index * Math.PI / 4) * (loginBusyIndicator.width - width) / 2
                y: (loginBusyIndicator.height - height) / 2
                   + Math.sin(index * Math.PI / 4) * (loginBusyIndicator.height - height) / 2
                width: 7
                height: 7
                radius: 3.5
                color: "#ffffff"
                opacity: 0.25 + 0.75 * index / 7
            }
        }

        RotationAnimation on rotation {
            running: loginBusyIndicator.running
            from: 0
            to: 360
            duration: 1000
            loops: Animation.Infinite
        }
    }

    Text {
        objectName: "passwordNotRememberedNote"
        anchors.left: parent.left
        anchors.leftMargin: 120
        y: 176
        width: 580
        visible: vandrel.passwordNotRemembered || vandrel.loginNotRemembered
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        // A settings file that cannot be written loses the user name too, so it comes first.
        text: vandrel.loginNotRemembered
              ? qsTr("Your login will not be remembered: the launcher's settings file cannot be written")
              : qsTr("Your password was not remembered: no keyring is available on this desktop")
        Accessible.role: Accessible.StaticText
        Accessible.name: text
        color: "#ffffff"
        style: Text.Outline
        styleColor: "#000000"
        font.pixelSize: 15
    }

    PictureButton {
        id: signupButton
        objectName: "signupButton"
        anchors.left: parent.left
        anchors.leftMargin: 552
        y: 414
        width: 102
        height: 41
        enabledImage: "qrc:/res/img/StartMenu/signup_button.png"
        pressedImage: "qrc:/res/img/StartMenu/signup_button_pressed.png"
        Accessible.name: qsTr("Sign up")
        Accessible.description: qsTr("Opens the sign-up page in the browser.")
        onClicked: vandrel.trySignup()

        ButtonFaceLabel {
            text: qsTranslate("Artwork", "Sign up")
        }
    }

    PictureButton {
        id: twitchButton
        objectName: "twitchButton"
        anchors.left: parent.left
        anchors.leftMargin: 58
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
        anchors.left: parent.left
        anchors.leftMargin: 148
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
        anchors.left: parent.left
        anchors.leftMargin: 238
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
