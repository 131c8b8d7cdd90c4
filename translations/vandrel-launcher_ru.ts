<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>Artwork</name>
    <message>
        <location filename="../res/qml/LoginForm.qml" line="+162"/>
        <source>Log in</source>
        <translation>Войти</translation>
    </message>
    <message>
        <location line="+80"/>
        <source>Sign up</source>
        <translation>Регистрация</translation>
    </message>
    <message>
        <location filename="../res/qml/MainForm.qml" line="+114"/>
        <source>MINIMUM REQUIREMENTS</source>
        <translation>МИНИМАЛЬНЫЕ ТРЕБОВАНИЯ</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Internet: 20 Mbit/s or faster</source>
        <translation>Интернет: от 20 Мбит/с</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Windows 10, 64-bit</source>
        <translation>Windows 10, 64 бит</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Screen: 1280 x 720 or larger</source>
        <translation>Экран: от 1280 x 720</translation>
    </message>
    <message>
        <location filename="../res/qml/LoginForm.qml" line="-200"/>
        <source>Username *</source>
        <translation>Имя пользователя *</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Password *</source>
        <translation>Пароль *</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>JOIN THE COMMUNITY</source>
        <translation>ПРИСОЕДИНЯЙТЕСЬ К СООБЩЕСТВУ</translation>
    </message>
    <message>
        <location filename="../res/qml/MainForm.qml" line="+12"/>
        <source>CHOOSE YOUR CHANNEL</source>
        <translation>ВЫБЕРИТЕ КАНАЛ</translation>
    </message>
    <message>
        <location filename="../res/qml/LoginForm.qml" line="+27"/>
        <source>DONATE</source>
        <translation>ПОДДЕРЖАТЬ</translation>
    </message>
    <message>
        <location filename="../res/qml/MainForm.qml" line="+23"/>
        <source>ORDER
GAME</source>
        <translation>ЗАКАЗАТЬ
ИГРУ</translation>
    </message>
    <message>
        <location filename="../res/qml/GameButton.qml" line="+30"/>
        <source>ONLINE</source>
        <translation>ОНЛАЙН</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>OFFLINE</source>
        <translation>ОФЛАЙН</translation>
    </message>
    <message>
        <location filename="../res/qml/KeysDialog.qml" line="+120"/>
        <source>HOT KEYS</source>
        <translation>ГОРЯЧИЕ КЛАВИШИ</translation>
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
        <translation>Освободить мышь</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Quit the stream</source>
        <translation>Выйти из стрима</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Full screen</source>
        <translation>Полный экран</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Keyboard as game pad: on</source>
        <translation>Клавиатура как геймпад: вкл.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Keyboard as game pad: off</source>
        <translation>Клавиатура как геймпад: выкл.</translation>
    </message>
    <message>
        <location line="-11"/>
        <source>GAME PAD KEYS</source>
        <translation>КЛАВИШИ ГЕЙМПАДА</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Up</source>
        <translation>Вверх</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Left</source>
        <translation>Влево</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Down</source>
        <translation>Вниз</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right</source>
        <translation>Вправо</translation>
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
        <translation>Назад</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Space</source>
        <translation>Пробел</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jump / A</source>
        <translation>Прыжок / A</translation>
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
        <translation>D-pad</translation>
    </message>
    <message>
        <location line="-47"/>
        <source>Mouse: right stick    Left / right button: triggers</source>
        <translation>Мышь: правый стик    Левая / правая кнопка: триггеры</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Left stick</source>
        <translation>Левый стик</translation>
    </message>
    <message>
        <location line="-78"/>
        <source>or</source>
        <translation>или</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>IN THE LAUNCHER: KEYBOARD OR GAME CONTROLLER</source>
        <translation>В ЛАУНЧЕРЕ: КЛАВИАТУРА ИЛИ ГЕЙМПАД</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Move</source>
        <translation>Перемещение</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A / Cross</source>
        <translation>A / Крестик</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Press</source>
        <translation>Нажать</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>B / Circle</source>
        <translation>B / Кружок</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Start / Options</source>
        <translation>Start / Options</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This help</source>
        <translation>Эта справка</translation>
    </message>
    <message>
        <location line="-21"/>
        <source>Typing needs a keyboard: a controller moves and presses only.</source>
        <translation>Для ввода текста нужна клавиатура: геймпадом можно только перемещаться и нажимать.</translation>
    </message>
</context>
<context>
    <name>ControlWidget</name>
    <message>
        <location filename="../src/app/controlwidget.cpp" line="+23"/>
        <source>Vandrel launcher debug console</source>
        <translation>Лаунчер Vandrel – консоль отладки</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Quit</source>
        <translation>Выйти</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Open log folder</source>
        <translation>Открыть папку журналов</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Category</source>
        <translation>Категория</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Time</source>
        <translation>Время</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Message</source>
        <translation>Сообщение</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Info</source>
        <translation>Информация</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Successfuly created QML object: %1</source>
        <translation>Объект QML создан: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Critical</source>
        <translation>Критическая ошибка</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Failed to create QML object: %1</source>
        <translation>Не удалось создать объект QML: %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
</context>
<context>
    <name>GameButton</name>
    <message>
        <location filename="../res/qml/GameButton.qml" line="-19"/>
        <source>Start %1</source>
        <translation>Запустить %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Starts the game stream of this channel.</source>
        <translation>Запускает игровой стрим этого канала.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The channel can be started once it is online.</source>
        <translation>Канал можно запустить, когда он будет онлайн.</translation>
    </message>
</context>
<context>
    <name>GameWindow</name>
    <message>
        <location filename="../res/qml/GameWindow.qml" line="+16"/>
        <source>Channel %1</source>
        <translation>Канал %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1, checking</source>
        <translation>%1, проверка</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1, online</source>
        <translation>%1, онлайн</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1, offline</source>
        <translation>%1, офлайн</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1, showing %2</source>
        <translation>%1, показывает %2</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Checking…</source>
        <translation>Проверка…</translation>
    </message>
</context>
<context>
    <name>KeysDialog</name>
    <message>
        <location filename="../res/qml/KeysDialog.qml" line="-155"/>
        <source>Controls</source>
        <translation>Управление</translation>
    </message>
    <message>
        <location line="+106"/>
        <source>Hot keys and game pad keys</source>
        <translation>Горячие клавиши и клавиши геймпада</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Hot keys during a stream: Ctrl+Alt+Shift+Z frees the mouse, Ctrl+Alt+Shift+Q quits the stream, Ctrl+Alt+Shift+X switches to full screen, Alt+3 turns the keyboard into a game pad and Alt+4 turns it back. Game pad keys: W, A, S and D are up, left, down and right; Q and E are the left and right bumpers; U, I, J and K are the X, Y, A and B buttons; Tab is Back, Space jumps (A) and Enter is Start; the arrow keys are the D-pad; the mouse is the right stick and its left and right buttons are the triggers.</source>
        <translation>Горячие клавиши во время стрима: Ctrl+Alt+Shift+Z освобождает мышь, Ctrl+Alt+Shift+Q завершает стрим, Ctrl+Alt+Shift+X включает полный экран, Alt+3 превращает клавиатуру в геймпад, а Alt+4 возвращает её обратно. Клавиши геймпада: W, A, S и D — вверх, влево, вниз и вправо; Q и E — левый и правый бамперы; U, I, J и K — кнопки X, Y, A и B; Tab — «Назад», пробел — прыжок (A), Enter — Start; клавиши со стрелками — D-pad; мышь — правый стик, а её левая и правая кнопки — триггеры.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Keys and game controller buttons in the launcher</source>
        <translation>Клавиши и кнопки геймпада в лаунчере</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>In the launcher, the arrow keys and Tab, or a game controller&apos;s D-pad and left stick, move between the controls; Enter, or the A button (Cross), presses the focused control; Escape, or the B button (Circle), closes a message or this window; Alt+1, or the Start button (Options), opens this help. Typing needs a keyboard: a controller moves and presses only.</source>
        <translation>В лаунчере клавиши со стрелками и Tab или D-pad и левый стик геймпада переключают между элементами; Enter или кнопка A (крестик) нажимает выбранный элемент; Escape или кнопка B (кружок) закрывает сообщение или это окно; Alt+1 или кнопка Start (Options) открывает эту справку. Для ввода текста нужна клавиатура: геймпадом можно только перемещаться и нажимать.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>LoginForm</name>
    <message>
        <location filename="../res/qml/LoginForm.qml" line="-88"/>
        <source>Log in to Vandrel</source>
        <translation>Вход в Vandrel</translation>
    </message>
    <message>
        <location line="+105"/>
        <source>User name</source>
        <translation>Имя пользователя</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Log in</source>
        <translation>Войти</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The site has not answered the login yet.</source>
        <translation>Сайт ещё не ответил на вход.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Logs in with the user name and password.</source>
        <translation>Вход по имени пользователя и паролю.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Logging in</source>
        <translation>Выполняется вход</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Your password was not remembered: no keyring is available on this desktop</source>
        <translation>Пароль не сохранён: на этом рабочем столе нет доступного хранилища ключей</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Sign up</source>
        <translation>Регистрация</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Opens the sign-up page in the browser.</source>
        <translation>Открывает страницу регистрации в браузере.</translation>
    </message>
    <message>
        <location line="-152"/>
        <source>Donate</source>
        <translation>Поддержать</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Opens the donation page in the browser.</source>
        <translation>Открывает страницу пожертвований в браузере.</translation>
    </message>
    <message>
        <location line="+130"/>
        <source>Your login will not be remembered: the launcher&apos;s settings file cannot be written</source>
        <translation>Вход не будет сохранён: не удаётся записать файл настроек лаунчера</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Open Twitch</source>
        <translation>Открыть Twitch</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Opens the Twitch page in the browser.</source>
        <translation>Открывает страницу Twitch в браузере.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Twitch</source>
        <translation>Twitch</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Open Discord</source>
        <translation>Открыть Discord</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Opens the Discord community in the browser.</source>
        <translation>Открывает сообщество в Discord в браузере.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Discord</source>
        <translation>Discord</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Open YouTube</source>
        <translation>Открыть YouTube</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Opens the YouTube channel in the browser.</source>
        <translation>Открывает канал YouTube в браузере.</translation>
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
        <translation>Каналы</translation>
    </message>
    <message>
        <location line="+150"/>
        <source>Order a game</source>
        <translation>Заказать игру</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ordering games is not available yet; pressing it does nothing.</source>
        <translation>Заказ игр пока недоступен; эта кнопка ничего не делает.</translation>
    </message>
</context>
<context>
    <name>MessagePopup</name>
    <message>
        <location filename="../res/qml/MessagePopup.qml" line="+19"/>
        <source>Ok</source>
        <translation>ОК</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <location filename="qttexts.h" line="+9"/>
        <source>Displays help on commandline options.</source>
        <translation>Вывод справки по параметрам командной строки.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Displays help including Qt specific options.</source>
        <translation>Вывод справки с особыми параметрами Qt.</translation>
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
        <translation>Лаунчер Vandrel v%1</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>User name and password needed</source>
        <translation>Нужны имя пользователя и пароль</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The Vandrel site could not be reached</source>
        <translation>Сайт Vandrel недоступен</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The Vandrel site reported an error</source>
        <translation>Сайт Vandrel сообщил об ошибке</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No launcher configuration received</source>
        <translation>Настройки лаунчера не получены</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The connection to the Vandrel site was not trusted</source>
        <translation>Соединение с сайтом Vandrel не вызывает доверия</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The proxy server did not let the launcher through</source>
        <translation>Прокси-сервер не пропустил лаунчер</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Invalid username or password</source>
        <translation>Неверное имя пользователя или пароль</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Please enter your user name and your password.</source>
        <translation>Введите имя пользователя и пароль.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The site did not answer in time or could not be reached, so your user name and password were not checked. Please check your internet connection and try again.</source>
        <translation>Сайт не ответил вовремя или недоступен, поэтому имя пользователя и пароль не проверены. Проверьте подключение к интернету и попробуйте ещё раз.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The site could not check your user name and password right now. Please try again later.</source>
        <translation>Сайт сейчас не может проверить имя пользователя и пароль. Попробуйте ещё раз позже.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You are logged in, but the site sent no launcher configuration, so the channels may not work. Please try again later.</source>
        <translation>Вход выполнен, но сайт не прислал настройки лаунчера, поэтому каналы могут не работать. Попробуйте ещё раз позже.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The site&apos;s certificate could not be verified, so your user name and password were not sent. A network that inspects secure connections, as some company, school or hotel networks do, causes this certificate problem. Please use another network or ask its administrator.</source>
        <translation>Не удалось проверить сертификат сайта, поэтому имя пользователя и пароль не отправлены. Такую проблему с сертификатом вызывает сеть, которая проверяет защищённые соединения, как некоторые сети компаний, школ или гостиниц. Подключитесь к другой сети или обратитесь к её администратору.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The connection to the Vandrel site goes through the proxy server %1, which refused it, asked for a password or did not answer, so your user name and password were not checked. Please check the proxy settings of this computer or ask the network&apos;s administrator.</source>
        <translation>Подключение к сайту Vandrel идёт через прокси-сервер %1, который отклонил его, запросил пароль или не ответил, поэтому ваши имя пользователя и пароль не проверены. Проверьте настройки прокси на этом компьютере или обратитесь к администратору сети.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The site did not accept this user name and password. Please check them and try again.</source>
        <translation>Сайт не принял это имя пользователя и пароль. Проверьте их и попробуйте ещё раз.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The Moonlight streaming client at the path %1 was not found or could not start.</source>
        <translation>Клиент стриминга Moonlight по пути %1 не найден или не запустился.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>To fix this, install Moonlight, or set the path of its program: start the launcher with the command-line option --moonlight-client followed by that path.</source>
        <translation>Чтобы это исправить, установите Moonlight или укажите путь к его программе: запустите лаунчер с параметром командной строки -⁠-⁠moonlight⁠-⁠client и этим путём после него.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Warning! You are using Vandrel launcher version %1 while version %2 is available. You should upgrade to continue.</source>
        <translation>Внимание! У вас лаунчер Vandrel версии %1, а доступна версия %2. Обновите его, чтобы продолжить.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You can download the last version at
%1</source>
        <translation>Последнюю версию можно скачать здесь:
%1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Upgrade</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Control connection not eastablished or closed by peer</source>
        <translation>Управляющее соединение не установлено или закрыто другой стороной</translation>
    </message>
    <message>
        <location filename="../src/app/commandline.cpp" line="+18"/>
        <source>Path to Moonlight-qt client program</source>
        <translation>Путь к программе клиента Moonlight-qt</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>Подробнее: «%1 --help».</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Неожиданный аргумент «%1».</translation>
    </message>
    <message>
        <location filename="../src/app/main.cpp" line="+72"/>
        <source>Vandrel launcher v%1</source>
        <translation>Лаунчер Vandrel v%1</translation>
    </message>
    <message>
        <location filename="../src/app/singleinstanceguard.cpp" line="+76"/>
        <source>Could not start Vandrel Launcher</source>
        <translation>Не удалось запустить лаунчер Vandrel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Only one Vandrel Launcher process may run at same time</source>
        <translation>Одновременно может работать только один лаунчер Vandrel</translation>
    </message>
</context>
</TS>
