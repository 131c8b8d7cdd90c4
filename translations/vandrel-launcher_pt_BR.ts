<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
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
        <translation>Cadastrar</translation>
    </message>
    <message>
        <location filename="../res/qml/MainForm.qml" line="+114"/>
        <source>MINIMUM REQUIREMENTS</source>
        <translation>REQUISITOS MÍNIMOS</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Internet: 20 Mbit/s or faster</source>
        <translation>Internet: 20 Mbit/s ou mais</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Windows 10, 64-bit</source>
        <translation>Windows 10, 64 bits</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Screen: 1280 x 720 or larger</source>
        <translation>Tela: 1280 x 720 ou maior</translation>
    </message>
    <message>
        <location filename="../res/qml/LoginForm.qml" line="-200"/>
        <source>Username *</source>
        <translation>Usuário *</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Password *</source>
        <translation>Senha *</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>JOIN THE COMMUNITY</source>
        <translation>PARTICIPE DA COMUNIDADE</translation>
    </message>
    <message>
        <location filename="../res/qml/MainForm.qml" line="+12"/>
        <source>CHOOSE YOUR CHANNEL</source>
        <translation>ESCOLHA SEU CANAL</translation>
    </message>
    <message>
        <location filename="../res/qml/LoginForm.qml" line="+27"/>
        <source>DONATE</source>
        <translation>DOAR</translation>
    </message>
    <message>
        <location filename="../res/qml/MainForm.qml" line="+23"/>
        <source>ORDER
GAME</source>
        <translation>PEDIR
UM JOGO</translation>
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
        <translation>TECLAS DE ATALHO</translation>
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
        <translation>Shift</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Free the mouse</source>
        <translation>Liberar o mouse</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Quit the stream</source>
        <translation>Sair da transmissão</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Full screen</source>
        <translation>Tela cheia</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Keyboard as game pad: on</source>
        <translation>Teclado como controle: ativado</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Keyboard as game pad: off</source>
        <translation>Teclado como controle: desativado</translation>
    </message>
    <message>
        <location line="-11"/>
        <source>GAME PAD KEYS</source>
        <translation>TECLAS DO CONTROLE</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Up</source>
        <translation>Cima</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Left</source>
        <translation>Esquerda</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Down</source>
        <translation>Baixo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right</source>
        <translation>Direita</translation>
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
        <translation>Voltar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Space</source>
        <translation>Espaço</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jump / A</source>
        <translation>Pular / A</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+32"/>
        <source>Enter</source>
        <translation>Enter</translation>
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
        <translation>Direcional</translation>
    </message>
    <message>
        <location line="-47"/>
        <source>Mouse: right stick    Left / right button: triggers</source>
        <translation>Mouse: analógico direito    Botão esquerdo / direito: gatilhos</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Left stick</source>
        <translation>Analógico</translation>
    </message>
    <message>
        <location line="-78"/>
        <source>or</source>
        <translation>ou</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>IN THE LAUNCHER: KEYBOARD OR GAME CONTROLLER</source>
        <translation>NO LAUNCHER: TECLADO OU CONTROLE</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Move</source>
        <translation>Mover</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A / Cross</source>
        <translation>A / Xis</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Press</source>
        <translation>Pressionar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>B / Circle</source>
        <translation>B / Bola</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Start / Options</source>
        <translation>Start / Options</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This help</source>
        <translation>Esta ajuda</translation>
    </message>
    <message>
        <location line="-21"/>
        <source>Typing needs a keyboard: a controller moves and presses only.</source>
        <translation>Para digitar é preciso um teclado: um controle só serve para mover e pressionar.</translation>
    </message>
</context>
<context>
    <name>ControlWidget</name>
    <message>
        <location filename="../src/app/controlwidget.cpp" line="+23"/>
        <source>Vandrel launcher debug console</source>
        <translation>Console de depuração do launcher Vandrel</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Quit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Open log folder</source>
        <translation>Abrir a pasta de logs</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Category</source>
        <translation>Categoria</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Message</source>
        <translation>Mensagem</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Info</source>
        <translation>Informação</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Successfuly created QML object: %1</source>
        <translation>Objeto QML criado: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Critical</source>
        <translation>Crítico</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Failed to create QML object: %1</source>
        <translation>Não foi possível criar o objeto QML: %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Warning</source>
        <translation>Aviso</translation>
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
        <translation>Inicia a transmissão do jogo deste canal.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The channel can be started once it is online.</source>
        <translation>O canal poderá ser iniciado assim que estiver online.</translation>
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
        <translation>%1, verificando</translation>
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
        <translation>%1, exibindo %2</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Checking…</source>
        <translation>Verificando…</translation>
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
        <translation>Teclas de atalho e teclas do controle</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Hot keys during a stream: Ctrl+Alt+Shift+Z frees the mouse, Ctrl+Alt+Shift+Q quits the stream, Ctrl+Alt+Shift+X switches to full screen, Alt+3 turns the keyboard into a game pad and Alt+4 turns it back. Game pad keys: W, A, S and D are up, left, down and right; Q and E are the left and right bumpers; U, I, J and K are the X, Y, A and B buttons; Tab is Back, Space jumps (A) and Enter is Start; the arrow keys are the D-pad; the mouse is the right stick and its left and right buttons are the triggers.</source>
        <translation>Teclas de atalho durante uma transmissão: Ctrl+Alt+Shift+Z libera o mouse, Ctrl+Alt+Shift+Q sai da transmissão, Ctrl+Alt+Shift+X muda para tela cheia, Alt+3 transforma o teclado em controle e Alt+4 o faz voltar ao normal. Teclas do controle: W, A, S e D são cima, esquerda, baixo e direita; Q e E são os botões de ombro esquerdo e direito; U, I, J e K são os botões X, Y, A e B; Tab é Voltar, Espaço pula (A) e Enter é Start; as setas são o direcional; o mouse é o analógico direito e seus botões esquerdo e direito são os gatilhos.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Keys and game controller buttons in the launcher</source>
        <translation>Teclas e botões do controle no launcher</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>In the launcher, the arrow keys and Tab, or a game controller&apos;s D-pad and left stick, move between the controls; Enter, or the A button (Cross), presses the focused control; Escape, or the B button (Circle), closes a message or this window; Alt+1, or the Start button (Options), opens this help. Typing needs a keyboard: a controller moves and presses only.</source>
        <translation>No launcher, as setas e Tab, ou o direcional e o analógico esquerdo de um controle, passam de um controle da tela para outro; Enter, ou o botão A (Xis), pressiona o controle selecionado; Esc, ou o botão B (Bola), fecha uma mensagem ou esta janela; Alt+1, ou o botão Start (Options), abre esta ajuda. Para digitar é preciso um teclado: um controle só serve para mover e pressionar.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>LoginForm</name>
    <message>
        <location filename="../res/qml/LoginForm.qml" line="-88"/>
        <source>Log in to Vandrel</source>
        <translation>Entrar na Vandrel</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>Donate</source>
        <translation>Doar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Opens the donation page in the browser.</source>
        <translation>Abre a página de doações no navegador.</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>User name</source>
        <translation>Usuário</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Password</source>
        <translation>Senha</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Log in</source>
        <translation>Entrar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The site has not answered the login yet.</source>
        <translation>O site ainda não respondeu ao login.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Logs in with the user name and password.</source>
        <translation>Entra com o usuário e a senha.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Logging in</source>
        <translation>Entrando</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Your login will not be remembered: the launcher&apos;s settings file cannot be written</source>
        <translation>Seu login não será lembrado: o arquivo de configurações do launcher não pode ser gravado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Your password was not remembered: no keyring is available on this desktop</source>
        <translation>Sua senha não foi lembrada: nenhum chaveiro está disponível nesta área de trabalho</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Sign up</source>
        <translation>Cadastrar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Opens the sign-up page in the browser.</source>
        <translation>Abre a página de cadastro no navegador.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Open Twitch</source>
        <translation>Abrir a Twitch</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Opens the Twitch page in the browser.</source>
        <translation>Abre a página da Twitch no navegador.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Twitch</source>
        <translation>Twitch</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Open Discord</source>
        <translation>Abrir o Discord</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Opens the Discord community in the browser.</source>
        <translation>Abre a comunidade do Discord no navegador.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Discord</source>
        <translation>Discord</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Open YouTube</source>
        <translation>Abrir o YouTube</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Opens the YouTube channel in the browser.</source>
        <translation>Abre o canal do YouTube no navegador.</translation>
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
        <translation>Canais</translation>
    </message>
    <message>
        <location line="+150"/>
        <source>Order a game</source>
        <translation>Pedir um jogo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ordering games is not available yet; pressing it does nothing.</source>
        <translation>Ainda não é possível encomendar jogos; pressioná-lo não faz nada.</translation>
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
        <translation>Mostra a ajuda nas opções da linha de comando.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Displays help including Qt specific options.</source>
        <translation>Mostra a ajuda com inclusão das opções específicas do Qt.</translation>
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
        <translation>Launcher Vandrel v%1</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>User name and password needed</source>
        <translation>Usuário e senha obrigatórios</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The Vandrel site could not be reached</source>
        <translation>Não foi possível acessar o site da Vandrel</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The Vandrel site reported an error</source>
        <translation>O site da Vandrel informou um erro</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No launcher configuration received</source>
        <translation>Nenhuma configuração do launcher recebida</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The connection to the Vandrel site was not trusted</source>
        <translation>A conexão com o site da Vandrel não era confiável</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The proxy server did not let the launcher through</source>
        <translation>O servidor proxy não deixou o launcher passar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Invalid username or password</source>
        <translation>Usuário ou senha inválidos</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Please enter your user name and your password.</source>
        <translation>Digite seu usuário e sua senha.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The site did not answer in time or could not be reached, so your user name and password were not checked. Please check your internet connection and try again.</source>
        <translation>O site não respondeu a tempo ou não pôde ser acessado, então seu usuário e sua senha não foram verificados. Verifique sua conexão com a internet e tente novamente.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The site could not check your user name and password right now. Please try again later.</source>
        <translation>O site não conseguiu verificar seu usuário e sua senha agora. Tente novamente mais tarde.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You are logged in, but the site sent no launcher configuration, so the channels may not work. Please try again later.</source>
        <translation>Você entrou, mas o site não enviou a configuração do launcher, então os canais podem não funcionar. Tente novamente mais tarde.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The site&apos;s certificate could not be verified, so your user name and password were not sent. A network that inspects secure connections, as some company, school or hotel networks do, causes this certificate problem. Please use another network or ask its administrator.</source>
        <translation>Não foi possível verificar o certificado do site, por isso seu nome de usuário e sua senha não foram enviados. Esse problema de certificado é causado por uma rede que inspeciona conexões seguras, como fazem algumas redes de empresas, escolas ou hotéis. Use outra rede ou fale com o administrador dela.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The connection to the Vandrel site goes through the proxy server %1, which refused it, asked for a password or did not answer, so your user name and password were not checked. Please check the proxy settings of this computer or ask the network&apos;s administrator.</source>
        <translation>A conexão com o site da Vandrel passa pelo servidor proxy %1, que a recusou, pediu uma senha ou não respondeu, por isso seu nome de usuário e sua senha não foram verificados. Verifique as configurações de proxy deste computador ou fale com o administrador da rede.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The site did not accept this user name and password. Please check them and try again.</source>
        <translation>O site não aceitou este usuário e esta senha. Verifique-os e tente novamente.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The Moonlight streaming client at the path %1 was not found or could not start.</source>
        <translation>O cliente de streaming Moonlight no caminho %1 não foi encontrado ou não pôde ser iniciado.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>To fix this, install Moonlight, or set the path of its program: start the launcher with the command-line option --moonlight-client followed by that path.</source>
        <translation>Para corrigir isso, instale o Moonlight ou informe o caminho do programa: inicie o launcher com a opção de linha de comando -⁠-⁠moonlight⁠-⁠client seguida desse caminho.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Warning! You are using Vandrel launcher version %1 while version %2 is available. You should upgrade to continue.</source>
        <translation>Atenção! Você está usando a versão %1 do launcher Vandrel, mas a versão %2 já está disponível. Atualize para continuar.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You can download the last version at
%1</source>
        <translation>Você pode baixar a versão mais recente em
%1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Upgrade</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Control connection not eastablished or closed by peer</source>
        <translation>Conexão de controle não estabelecida ou encerrada pelo servidor</translation>
    </message>
    <message>
        <location filename="../src/app/commandline.cpp" line="+18"/>
        <source>Path to Moonlight-qt client program</source>
        <translation>Caminho do programa cliente Moonlight-qt</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>Tente &quot;%1 --help&quot; para mais informações.</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argumento inesperado &quot;%1&quot;.</translation>
    </message>
    <message>
        <location filename="../src/app/main.cpp" line="+72"/>
        <source>Vandrel launcher v%1</source>
        <translation>Launcher Vandrel v%1</translation>
    </message>
    <message>
        <location filename="../src/app/singleinstanceguard.cpp" line="+76"/>
        <source>Could not start Vandrel Launcher</source>
        <translation>Não foi possível iniciar o launcher Vandrel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Only one Vandrel Launcher process may run at same time</source>
        <translation>Apenas um launcher Vandrel pode ser executado por vez</translation>
    </message>
</context>
</TS>
