<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Artwork</name>
    <message>
        <location filename="../res/qml/LoginForm.qml" line="+162"/>
        <source>Log in</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <location line="+80"/>
        <source>Sign up</source>
        <translation>Registrieren</translation>
    </message>
    <message>
        <location filename="../res/qml/MainForm.qml" line="+114"/>
        <source>MINIMUM REQUIREMENTS</source>
        <translation>MINDESTANFORDERUNGEN</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Internet: 20 Mbit/s or faster</source>
        <translation>Internet: 20 Mbit/s oder schneller</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Windows 10, 64-bit</source>
        <translation>Windows 10, 64 Bit</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Screen: 1280 x 720 or larger</source>
        <translation>Bildschirm: 1280 x 720 oder größer</translation>
    </message>
    <message>
        <location filename="../res/qml/LoginForm.qml" line="-200"/>
        <source>Username *</source>
        <translation>Benutzername *</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Password *</source>
        <translation>Passwort *</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>JOIN THE COMMUNITY</source>
        <translation>WERDE TEIL DER COMMUNITY</translation>
    </message>
    <message>
        <location filename="../res/qml/MainForm.qml" line="+12"/>
        <source>CHOOSE YOUR CHANNEL</source>
        <translation>WÄHLE DEINEN KANAL</translation>
    </message>
    <message>
        <location filename="../res/qml/LoginForm.qml" line="+27"/>
        <source>DONATE</source>
        <translation>SPENDEN</translation>
    </message>
    <message>
        <location filename="../res/qml/MainForm.qml" line="+23"/>
        <source>ORDER
GAME</source>
        <translation>SPIEL
BESTELLEN</translation>
    </message>
    <message>
        <location filename="../res/qml/GameButton.qml" line="+30"/>
        <source>ONLINE</source>
        <translation>ONLINE</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>OFFLINE</source>
        <translation>OFFLINE</translation>
    </message>
    <message>
        <location filename="../res/qml/KeysDialog.qml" line="+120"/>
        <source>HOT KEYS</source>
        <translation>TASTENKÜRZEL</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>Ctrl</source>
        <translation>Strg</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+64"/>
        <source>Alt</source>
        <translation>Alt</translation>
    </message>
    <message>
        <location line="-63"/>
        <source>Shift</source>
        <translation>⇧</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Free the mouse</source>
        <translation>Maus freigeben</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Quit the stream</source>
        <translation>Stream beenden</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Full screen</source>
        <translation>Vollbild</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Keyboard as game pad: on</source>
        <translation>Tastatur als Gamepad: an</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Keyboard as game pad: off</source>
        <translation>Tastatur als Gamepad: aus</translation>
    </message>
    <message>
        <location line="-11"/>
        <source>GAME PAD KEYS</source>
        <translation>GAMEPAD-TASTEN</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Up</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Down</source>
        <translation>Runter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+29"/>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <location line="-29"/>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Space</source>
        <translation>Leertaste</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jump / A</source>
        <translation>Springen / A</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+32"/>
        <source>Enter</source>
        <translation>Eingabe</translation>
    </message>
    <message>
        <location line="-31"/>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+25"/>
        <source>D-pad</source>
        <translation>Steuerkreuz</translation>
    </message>
    <message>
        <location line="-47"/>
        <source>Mouse: right stick    Left / right button: triggers</source>
        <translation>Maus: rechter Stick    Linke / rechte Taste: Trigger</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Left stick</source>
        <translation>L-Stick</translation>
    </message>
    <message>
        <location line="-78"/>
        <source>or</source>
        <translation>oder</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>IN THE LAUNCHER: KEYBOARD OR GAME CONTROLLER</source>
        <translation>IM LAUNCHER: TASTATUR ODER CONTROLLER</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Move</source>
        <translation>Bewegen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A / Cross</source>
        <translation>A / Kreuz</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Press</source>
        <translation>Drücken</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>B / Circle</source>
        <translation>B / Kreis</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Start / Options</source>
        <translation>Start / Options</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This help</source>
        <translation>Diese Hilfe</translation>
    </message>
    <message>
        <location line="-21"/>
        <source>Typing needs a keyboard: a controller moves and presses only.</source>
        <translation>Zum Tippen braucht es eine Tastatur: Ein Controller bewegt und drückt nur.</translation>
    </message>
</context>
<context>
    <name>ControlWidget</name>
    <message>
        <location filename="../src/app/controlwidget.cpp" line="+23"/>
        <source>Vandrel launcher debug console</source>
        <translation>Vandrel-Launcher – Debug-Konsole</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Open log folder</source>
        <translation>Protokollordner öffnen</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Category</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Message</source>
        <translation>Meldung</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Successfuly created QML object: %1</source>
        <translation>QML-Objekt erstellt: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Critical</source>
        <translation>Kritisch</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Failed to create QML object: %1</source>
        <translation>QML-Objekt konnte nicht erstellt werden: %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
</context>
<context>
    <name>GameButton</name>
    <message>
        <location filename="../res/qml/GameButton.qml" line="-19"/>
        <source>Start %1</source>
        <translation>%1 starten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Starts the game stream of this channel.</source>
        <translation>Startet den Spiel-Stream dieses Kanals.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The channel can be started once it is online.</source>
        <translation>Der Kanal kann gestartet werden, sobald er online ist.</translation>
    </message>
</context>
<context>
    <name>GameWindow</name>
    <message>
        <location filename="../res/qml/GameWindow.qml" line="+16"/>
        <source>Channel %1</source>
        <translation>Kanal %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1, checking</source>
        <translation>%1, wird geprüft</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1, online</source>
        <translation>%1, online</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1, offline</source>
        <translation>%1, offline</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1, showing %2</source>
        <translation>%1, zeigt %2</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Checking…</source>
        <translation>Wird geprüft…</translation>
    </message>
</context>
<context>
    <name>KeysDialog</name>
    <message>
        <location filename="../res/qml/KeysDialog.qml" line="-155"/>
        <source>Controls</source>
        <translation>Steuerung</translation>
    </message>
    <message>
        <location line="+106"/>
        <source>Hot keys and game pad keys</source>
        <translation>Tastenkürzel und Gamepad-Tasten</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Hot keys during a stream: Ctrl+Alt+Shift+Z frees the mouse, Ctrl+Alt+Shift+Q quits the stream, Ctrl+Alt+Shift+X switches to full screen, Alt+3 turns the keyboard into a game pad and Alt+4 turns it back. Game pad keys: W, A, S and D are up, left, down and right; Q and E are the left and right bumpers; U, I, J and K are the X, Y, A and B buttons; Tab is Back, Space jumps (A) and Enter is Start; the arrow keys are the D-pad; the mouse is the right stick and its left and right buttons are the triggers.</source>
        <translation>Tastenkürzel während eines Streams: Strg+Alt+Umschalt+Z gibt die Maus frei, Strg+Alt+Umschalt+Q beendet den Stream, Strg+Alt+Umschalt+X schaltet auf Vollbild, Alt+3 macht die Tastatur zum Gamepad und Alt+4 macht das wieder rückgängig. Gamepad-Tasten: W, A, S und D sind hoch, links, runter und rechts; Q und E sind die linke und rechte Schultertaste; U, I, J und K sind die Tasten X, Y, A und B; Tab ist Zurück, die Leertaste springt (A) und Eingabe ist Start; die Pfeiltasten sind das Steuerkreuz; die Maus ist der rechte Stick, ihre linke und rechte Taste sind die Trigger.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Keys and game controller buttons in the launcher</source>
        <translation>Tasten und Controller-Knöpfe im Launcher</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>In the launcher, the arrow keys and Tab, or a game controller&apos;s D-pad and left stick, move between the controls; Enter, or the A button (Cross), presses the focused control; Escape, or the B button (Circle), closes a message or this window; Alt+1, or the Start button (Options), opens this help. Typing needs a keyboard: a controller moves and presses only.</source>
        <translation>Im Launcher wechseln die Pfeiltasten und Tab oder das Steuerkreuz und der linke Stick eines Controllers zwischen den Bedienelementen; die Eingabetaste oder die A-Taste (Kreuz) drückt das ausgewählte Element; Escape oder die B-Taste (Kreis) schließt eine Meldung oder dieses Fenster; Alt+1 oder die Start-Taste (Options) öffnet diese Hilfe. Zum Tippen braucht es eine Tastatur: Ein Controller bewegt und drückt nur.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>LoginForm</name>
    <message>
        <location filename="../res/qml/LoginForm.qml" line="-88"/>
        <source>Log in to Vandrel</source>
        <translation>Bei Vandrel anmelden</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>Donate</source>
        <translation>Spenden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Opens the donation page in the browser.</source>
        <translation>Öffnet die Spendenseite im Browser.</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>User name</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Log in</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The site has not answered the login yet.</source>
        <translation>Die Website hat auf die Anmeldung noch nicht geantwortet.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Logs in with the user name and password.</source>
        <translation>Meldet dich mit Benutzername und Passwort an.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Logging in</source>
        <translation>Anmeldung läuft</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Your login will not be remembered: the launcher&apos;s settings file cannot be written</source>
        <translation>Deine Anmeldung wird nicht gespeichert: Die Einstellungsdatei des Launchers kann nicht geschrieben werden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Your password was not remembered: no keyring is available on this desktop</source>
        <translation>Dein Passwort wurde nicht gespeichert: Auf diesem Desktop ist kein Schlüsselbund verfügbar</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Sign up</source>
        <translation>Registrieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Opens the sign-up page in the browser.</source>
        <translation>Öffnet die Registrierungsseite im Browser.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Open Twitch</source>
        <translation>Twitch öffnen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Opens the Twitch page in the browser.</source>
        <translation>Öffnet die Twitch-Seite im Browser.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Twitch</source>
        <translation>Twitch</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Open Discord</source>
        <translation>Discord öffnen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Opens the Discord community in the browser.</source>
        <translation>Öffnet die Discord-Community im Browser.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Discord</source>
        <translation>Discord</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Open YouTube</source>
        <translation>YouTube öffnen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Opens the YouTube channel in the browser.</source>
        <translation>Öffnet den YouTube-Kanal im Browser.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Youtube</source>
        <translation>YouTube</translation>
    </message>
</context>
<context>
    <name>MainForm</name>
    <message>
        <location filename="../res/qml/MainForm.qml" line="-161"/>
        <source>Channels</source>
        <translation>Kanäle</translation>
    </message>
    <message>
        <location line="+150"/>
        <source>Order a game</source>
        <translation>Spiel bestellen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ordering games is not available yet; pressing it does nothing.</source>
        <translation>Spiele zu bestellen ist noch nicht möglich; die Schaltfläche bewirkt nichts.</translation>
    </message>
</context>
<context>
    <name>MessagePopup</name>
    <message>
        <location filename="../res/qml/MessagePopup.qml" line="+19"/>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <location filename="qttexts.h" line="+9"/>
        <source>Displays help on commandline options.</source>
        <translation>Zeigt Hilfe zu den Kommandozeilenoptionen an.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Displays help including Qt specific options.</source>
        <translation>Zeigt Hilfe einschließlich Qt-spezifischer Optionen an.</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <location line="+3"/>
        <source>QT_LAYOUT_DIRECTION</source>
        <extracomment>&quot;RTL&quot; in a language written from right to left, &quot;LTR&quot; in any other: Qt lays out its windows by it.</extracomment>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <location filename="../res/qml/main.qml" line="+81"/>
        <source>Vandrel Launcher v%1</source>
        <translation>Vandrel-Launcher v%1</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>User name and password needed</source>
        <translation>Benutzername und Passwort erforderlich</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The Vandrel site could not be reached</source>
        <translation>Die Vandrel-Website ist nicht erreichbar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The Vandrel site reported an error</source>
        <translation>Die Vandrel-Website hat einen Fehler gemeldet</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No launcher configuration received</source>
        <translation>Keine Launcher-Konfiguration erhalten</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The connection to the Vandrel site was not trusted</source>
        <translation>Der Verbindung zur Vandrel-Website wurde nicht vertraut</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The proxy server did not let the launcher through</source>
        <translation>Der Proxyserver hat den Launcher nicht durchgelassen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Invalid username or password</source>
        <translation>Benutzername oder Passwort ungültig</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Please enter your user name and your password.</source>
        <translation>Bitte gib deinen Benutzernamen und dein Passwort ein.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The site did not answer in time or could not be reached, so your user name and password were not checked. Please check your internet connection and try again.</source>
        <translation>Die Website hat nicht rechtzeitig geantwortet oder war nicht erreichbar, daher wurden dein Benutzername und dein Passwort nicht geprüft. Bitte prüfe deine Internetverbindung und versuche es erneut.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The site could not check your user name and password right now. Please try again later.</source>
        <translation>Die Website konnte deinen Benutzernamen und dein Passwort gerade nicht prüfen. Bitte versuche es später erneut.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You are logged in, but the site sent no launcher configuration, so the channels may not work. Please try again later.</source>
        <translation>Du bist angemeldet, aber die Website hat keine Launcher-Konfiguration geschickt, daher funktionieren die Kanäle womöglich nicht. Bitte versuche es später erneut.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The site&apos;s certificate could not be verified, so your user name and password were not sent. A network that inspects secure connections, as some company, school or hotel networks do, causes this certificate problem. Please use another network or ask its administrator.</source>
        <translation>Das Zertifikat der Website konnte nicht überprüft werden, daher wurden dein Benutzername und dein Passwort nicht gesendet. Dieses Zertifikatsproblem entsteht in Netzwerken, die sichere Verbindungen untersuchen, wie manche Firmen-, Schul- oder Hotelnetzwerke. Bitte nutze ein anderes Netzwerk oder frage dessen Administrator.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The connection to the Vandrel site goes through the proxy server %1, which refused it, asked for a password or did not answer, so your user name and password were not checked. Please check the proxy settings of this computer or ask the network&apos;s administrator.</source>
        <translation>Die Verbindung zur Vandrel-Website läuft über den Proxyserver %1. Er hat sie abgelehnt, ein Passwort verlangt oder nicht geantwortet, daher wurden dein Benutzername und dein Passwort nicht geprüft. Bitte prüfe die Proxy-Einstellungen dieses Computers oder frage den Administrator des Netzwerks.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The site did not accept this user name and password. Please check them and try again.</source>
        <translation>Die Website hat diesen Benutzernamen und dieses Passwort nicht akzeptiert. Bitte prüfe beides und versuche es erneut.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The Moonlight streaming client at the path %1 was not found or could not start.</source>
        <translation>Der Moonlight-Streaming-Client unter dem Pfad %1 wurde nicht gefunden oder konnte nicht starten.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>To fix this, install Moonlight, or set the path of its program: start the launcher with the command-line option --moonlight-client followed by that path.</source>
        <translation>Installiere Moonlight, um das zu beheben, oder gib den Pfad seines Programms an: Starte den Launcher mit der Befehlszeilenoption -⁠-⁠moonlight⁠-⁠client, gefolgt von diesem Pfad.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Warning! You are using Vandrel launcher version %1 while version %2 is available. You should upgrade to continue.</source>
        <translation>Achtung! Du verwendest den Vandrel-Launcher in Version %1, aber Version %2 ist verfügbar. Aktualisiere ihn, um weiterzumachen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You can download the last version at
%1</source>
        <translation>Die neueste Version gibt es unter
%1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Upgrade</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Control connection not eastablished or closed by peer</source>
        <translation>Steuerverbindung nicht hergestellt oder von der Gegenseite geschlossen</translation>
    </message>
    <message>
        <location filename="../src/app/commandline.cpp" line="+18"/>
        <source>Path to Moonlight-qt client program</source>
        <translation>Pfad zum Moonlight-qt-Clientprogramm</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>„%1 --help“ liefert weitere Informationen.</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Unerwartetes Argument „%1“.</translation>
    </message>
    <message>
        <location filename="../src/app/main.cpp" line="+72"/>
        <source>Vandrel launcher v%1</source>
        <translation>Vandrel-Launcher v%1</translation>
    </message>
    <message>
        <location filename="../src/app/singleinstanceguard.cpp" line="+76"/>
        <source>Could not start Vandrel Launcher</source>
        <translation>Vandrel-Launcher konnte nicht gestartet werden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Only one Vandrel Launcher process may run at same time</source>
        <translation>Es kann immer nur ein Vandrel-Launcher laufen</translation>
    </message>
</context>
</TS>
