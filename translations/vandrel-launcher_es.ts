<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Artwork</name>
    <message>
        <location filename="../res/qml/LoginForm.qml" line="+162"/>
        <source>Log in</source>
        <translation>Entrar</translation>
    </message>
    <message>
        <location line="+80"/>
        <source>Sign up</source>
        <translation>Registrarse</translation>
    </message>
    <message>
        <location filename="../res/qml/MainForm.qml" line="+114"/>
        <source>MINIMUM REQUIREMENTS</source>
        <translation>REQUISITOS MÍNIMOS</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Internet: 20 Mbit/s or faster</source>
        <translation>Internet: 20 Mbit/s o más</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Windows 10, 64-bit</source>
        <translation>Windows 10, 64 bits</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Screen: 1280 x 720 or larger</source>
        <translation>Pantalla: 1280 x 720 o mayor</translation>
    </message>
    <message>
        <location filename="../res/qml/LoginForm.qml" line="-200"/>
        <source>Username *</source>
        <translation>Usuario *</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Password *</source>
        <translation>Contraseña *</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>JOIN THE COMMUNITY</source>
        <translation>ÚNETE A LA COMUNIDAD</translation>
    </message>
    <message>
        <location filename="../res/qml/MainForm.qml" line="+12"/>
        <source>CHOOSE YOUR CHANNEL</source>
        <translation>ELIGE TU CANAL</translation>
    </message>
    <message>
        <location filename="../res/qml/LoginForm.qml" line="+27"/>
        <source>DONATE</source>
        <translation>DONAR</translation>
    </message>
    <message>
        <location filename="../res/qml/MainForm.qml" line="+23"/>
        <source>ORDER
GAME</source>
        <translation>PEDIR
UN JUEGO</translation>
    </message>
    <message>
        <location filename="../res/qml/GameButton.qml" line="+30"/>
        <source>ONLINE</source>
        <translation>EN LÍNEA</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>OFFLINE</source>
        <translation>DESCONECTADO</translation>
    </message>
    <message>
        <location filename="../res/qml/KeysDialog.qml" line="+120"/>
        <source>HOT KEYS</source>
        <translation>ATAJOS DE TECLADO</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>Ctrl</source>
        <translation>Ctrl</translation>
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
        <translation>Mayús</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Free the mouse</source>
        <translation>Liberar el ratón</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Quit the stream</source>
        <translation>Salir del stream</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Full screen</source>
        <translation>Pantalla completa</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Keyboard as game pad: on</source>
        <translation>Teclado como mando: activado</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Keyboard as game pad: off</source>
        <translation>Teclado como mando: desactivado</translation>
    </message>
    <message>
        <location line="-11"/>
        <source>GAME PAD KEYS</source>
        <translation>TECLAS DEL MANDO</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Up</source>
        <translation>Arriba</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Left</source>
        <translation>Izquierda</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Down</source>
        <translation>Abajo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right</source>
        <translation>Derecha</translation>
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
        <translation>Atrás</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Space</source>
        <translation>Espacio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jump / A</source>
        <translation>Saltar / A</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+32"/>
        <source>Enter</source>
        <translation>Intro</translation>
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
        <translation>Cruceta</translation>
    </message>
    <message>
        <location line="-47"/>
        <source>Mouse: right stick    Left / right button: triggers</source>
        <translation>Ratón: stick derecho    Botón izquierdo / derecho: gatillos</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Left stick</source>
        <translation>Stick izq.</translation>
    </message>
    <message>
        <location line="-78"/>
        <source>or</source>
        <translation>o</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>IN THE LAUNCHER: KEYBOARD OR GAME CONTROLLER</source>
        <translation>EN EL LANZADOR: TECLADO O MANDO</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Move</source>
        <translation>Moverse</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A / Cross</source>
        <translation>A / Equis</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Press</source>
        <translation>Pulsar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>B / Circle</source>
        <translation>B / Círculo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Start / Options</source>
        <translation>Start / Options</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This help</source>
        <translation>Esta ayuda</translation>
    </message>
    <message>
        <location line="-21"/>
        <source>Typing needs a keyboard: a controller moves and presses only.</source>
        <translation>Para escribir hace falta un teclado: un mando solo sirve para moverse y pulsar.</translation>
    </message>
</context>
<context>
    <name>ControlWidget</name>
    <message>
        <location filename="../src/app/controlwidget.cpp" line="+23"/>
        <source>Vandrel launcher debug console</source>
        <translation>Consola de depuración del lanzador de Vandrel</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Open log folder</source>
        <translation>Abrir la carpeta de registros</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Category</source>
        <translation>Categoría</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Message</source>
        <translation>Mensaje</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Info</source>
        <translation>Información</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Successfuly created QML object: %1</source>
        <translation>Objeto QML creado: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Critical</source>
        <translation>Crítico</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Failed to create QML object: %1</source>
        <translation>No se pudo crear el objeto QML: %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
</context>
<context>
    <name>GameButton</name>
    <message>
        <location filename="../res/qml/GameButton.qml" line="-19"/>
        <source>Start %1</source>
        <translation>Iniciar %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Starts the game stream of this channel.</source>
        <translation>Inicia el stream de juego de este canal.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The channel can be started once it is online.</source>
        <translation>El canal se podrá iniciar cuando esté en línea.</translation>
    </message>
</context>
<context>
    <name>GameWindow</name>
    <message>
        <location filename="../res/qml/GameWindow.qml" line="+16"/>
        <source>Channel %1</source>
        <translation>Canal %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1, checking</source>
        <translation>%1, comprobando</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1, online</source>
        <translation>%1, en línea</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1, offline</source>
        <translation>%1, desconectado</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1, showing %2</source>
        <translation>%1, emitiendo %2</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Checking…</source>
        <translation>Comprobando…</translation>
    </message>
</context>
<context>
    <name>KeysDialog</name>
    <message>
        <location filename="../res/qml/KeysDialog.qml" line="-155"/>
        <source>Controls</source>
        <translation>Controles</translation>
    </message>
    <message>
        <location line="+106"/>
        <source>Hot keys and game pad keys</source>
        <translation>Atajos de teclado y teclas del mando</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Hot keys during a stream: Ctrl+Alt+Shift+Z frees the mouse, Ctrl+Alt+Shift+Q quits the stream, Ctrl+Alt+Shift+X switches to full screen, Alt+3 turns the keyboard into a game pad and Alt+4 turns it back. Game pad keys: W, A, S and D are up, left, down and right; Q and E are the left and right bumpers; U, I, J and K are the X, Y, A and B buttons; Tab is Back, Space jumps (A) and Enter is Start; the arrow keys are the D-pad; the mouse is the right stick and its left and right buttons are the triggers.</source>
        <translation>Atajos durante un stream: Ctrl+Alt+Mayús+Z libera el ratón, Ctrl+Alt+Mayús+Q sale del stream, Ctrl+Alt+Mayús+X cambia a pantalla completa, Alt+3 convierte el teclado en un mando y Alt+4 lo devuelve a la normalidad. Teclas del mando: W, A, S y D son arriba, izquierda, abajo y derecha; Q y E son los botones superiores izquierdo y derecho; U, I, J y K son los botones X, Y, A y B; Tab es Atrás, Espacio salta (A) e Intro es Start; las flechas son la cruceta; el ratón es el stick derecho y sus botones izquierdo y derecho son los gatillos.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Keys and game controller buttons in the launcher</source>
        <translation>Teclas y botones del mando en el lanzador</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>In the launcher, the arrow keys and Tab, or a game controller&apos;s D-pad and left stick, move between the controls; Enter, or the A button (Cross), presses the focused control; Escape, or the B button (Circle), closes a message or this window; Alt+1, or the Start button (Options), opens this help. Typing needs a keyboard: a controller moves and presses only.</source>
        <translation>En el lanzador, las flechas y Tab, o la cruceta y el stick izquierdo de un mando, pasan de un control a otro; Intro, o el botón A (Equis), pulsa el control seleccionado; Esc, o el botón B (Círculo), cierra un mensaje o esta ventana; Alt+1, o el botón Start (Options), abre esta ayuda. Para escribir hace falta un teclado: un mando solo sirve para moverse y pulsar.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>LoginForm</name>
    <message>
        <location filename="../res/qml/LoginForm.qml" line="-88"/>
        <source>Log in to Vandrel</source>
        <translation>Entrar en Vandrel</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>Donate</source>
        <translation>Donar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Opens the donation page in the browser.</source>
        <translation>Abre la página de donaciones en el navegador.</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>User name</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Log in</source>
        <translation>Entrar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The site has not answered the login yet.</source>
        <translation>El sitio aún no ha respondido al inicio de sesión.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Logs in with the user name and password.</source>
        <translation>Inicia sesión con el usuario y la contraseña.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Logging in</source>
        <translation>Iniciando sesión</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Your login will not be remembered: the launcher&apos;s settings file cannot be written</source>
        <translation>Tu inicio de sesión no se recordará: no se puede escribir el archivo de ajustes del lanzador</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Your password was not remembered: no keyring is available on this desktop</source>
        <translation>Tu contraseña no se ha guardado: no hay ningún depósito de claves disponible en este escritorio</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Sign up</source>
        <translation>Registrarse</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Opens the sign-up page in the browser.</source>
        <translation>Abre la página de registro en el navegador.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Open Twitch</source>
        <translation>Abrir Twitch</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Opens the Twitch page in the browser.</source>
        <translation>Abre la página de Twitch en el navegador.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Twitch</source>
        <translation>Twitch</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Open Discord</source>
        <translation>Abrir Discord</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Opens the Discord community in the browser.</source>
        <translation>Abre la comunidad de Discord en el navegador.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Discord</source>
        <translation>Discord</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Open YouTube</source>
        <translation>Abrir YouTube</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Opens the YouTube channel in the browser.</source>
        <translation>Abre el canal de YouTube en el navegador.</translation>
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
        <translation>Canales</translation>
    </message>
    <message>
        <location line="+150"/>
        <source>Order a game</source>
        <translation>Pedir un juego</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ordering games is not available yet; pressing it does nothing.</source>
        <translation>Todavía no se pueden encargar juegos; pulsarlo no hace nada.</translation>
    </message>
</context>
<context>
    <name>MessagePopup</name>
    <message>
        <location filename="../res/qml/MessagePopup.qml" line="+19"/>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <location filename="qttexts.h" line="+9"/>
        <source>Displays help on commandline options.</source>
        <translation>Muestra la ayuda sobre las opciones de la línea de comandos.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Displays help including Qt specific options.</source>
        <translation>Muestra la ayuda, incluidas las opciones propias de Qt.</translation>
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
        <translation>Lanzador de Vandrel v%1</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>User name and password needed</source>
        <translation>Se necesitan el usuario y la contraseña</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The Vandrel site could not be reached</source>
        <translation>No se pudo acceder al sitio de Vandrel</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The Vandrel site reported an error</source>
        <translation>El sitio de Vandrel informó de un error</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No launcher configuration received</source>
        <translation>No se recibió la configuración del lanzador</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The connection to the Vandrel site was not trusted</source>
        <translation>La conexión con el sitio de Vandrel no era de confianza</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The proxy server did not let the launcher through</source>
        <translation>El servidor proxy no dejó pasar al lanzador</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Invalid username or password</source>
        <translation>Usuario o contraseña no válidos</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Please enter your user name and your password.</source>
        <translation>Introduce tu usuario y tu contraseña.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The site did not answer in time or could not be reached, so your user name and password were not checked. Please check your internet connection and try again.</source>
        <translation>El sitio no respondió a tiempo o no se pudo acceder a él, así que no se comprobaron tu usuario ni tu contraseña. Comprueba tu conexión a Internet y vuelve a intentarlo.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The site could not check your user name and password right now. Please try again later.</source>
        <translation>El sitio no ha podido comprobar tu usuario y tu contraseña en este momento. Vuelve a intentarlo más tarde.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You are logged in, but the site sent no launcher configuration, so the channels may not work. Please try again later.</source>
        <translation>Has iniciado sesión, pero el sitio no envió la configuración del lanzador, así que es posible que los canales no funcionen. Vuelve a intentarlo más tarde.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The site&apos;s certificate could not be verified, so your user name and password were not sent. A network that inspects secure connections, as some company, school or hotel networks do, causes this certificate problem. Please use another network or ask its administrator.</source>
        <translation>No se pudo verificar el certificado del sitio, así que tu nombre de usuario y tu contraseña no se enviaron. Este problema de certificado lo causa una red que inspecciona las conexiones seguras, como hacen algunas redes de empresas, escuelas u hoteles. Usa otra red o consulta a su administrador.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The connection to the Vandrel site goes through the proxy server %1, which refused it, asked for a password or did not answer, so your user name and password were not checked. Please check the proxy settings of this computer or ask the network&apos;s administrator.</source>
        <translation>La conexión con el sitio de Vandrel pasa por el servidor proxy %1, que la rechazó, pidió una contraseña o no respondió, así que tu nombre de usuario y tu contraseña no se comprobaron. Revisa la configuración de proxy de este equipo o consulta al administrador de la red.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The site did not accept this user name and password. Please check them and try again.</source>
        <translation>El sitio no aceptó este usuario y esta contraseña. Compruébalos y vuelve a intentarlo.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The Moonlight streaming client at the path %1 was not found or could not start.</source>
        <translation>No se encontró el cliente de streaming Moonlight en la ruta %1 o no pudo iniciarse.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>To fix this, install Moonlight, or set the path of its program: start the launcher with the command-line option --moonlight-client followed by that path.</source>
        <translation>Para solucionarlo, instala Moonlight o indica la ruta de su programa: inicia el lanzador con la opción de línea de comandos -⁠-⁠moonlight⁠-⁠client seguida de esa ruta.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Warning! You are using Vandrel launcher version %1 while version %2 is available. You should upgrade to continue.</source>
        <translation>¡Atención! Estás usando la versión %1 del lanzador de Vandrel y ya está disponible la versión %2. Actualízalo para continuar.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You can download the last version at
%1</source>
        <translation>Puedes descargar la última versión en
%1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Upgrade</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Control connection not eastablished or closed by peer</source>
        <translation>La conexión de control no se estableció o el servidor la cerró</translation>
    </message>
    <message>
        <location filename="../src/app/commandline.cpp" line="+18"/>
        <source>Path to Moonlight-qt client program</source>
        <translation>Ruta del programa cliente Moonlight-qt</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>Prueba «%1 --help» para más información.</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argumento inesperado «%1».</translation>
    </message>
    <message>
        <location filename="../src/app/main.cpp" line="+72"/>
        <source>Vandrel launcher v%1</source>
        <translation>Lanzador de Vandrel v%1</translation>
    </message>
    <message>
        <location filename="../src/app/singleinstanceguard.cpp" line="+76"/>
        <source>Could not start Vandrel Launcher</source>
        <translation>No se pudo iniciar el lanzador de Vandrel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Only one Vandrel Launcher process may run at same time</source>
        <translation>Solo puede ejecutarse un lanzador de Vandrel a la vez</translation>
    </message>
</context>
</TS>
