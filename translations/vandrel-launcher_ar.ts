<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>Artwork</name>
    <message>
        <location filename="../res/qml/LoginForm.qml" line="+162"/>
        <source>Log in</source>
        <translation>دخول</translation>
    </message>
    <message>
        <location line="+80"/>
        <source>Sign up</source>
        <translation>إنشاء حساب</translation>
    </message>
    <message>
        <location filename="../res/qml/MainForm.qml" line="+114"/>
        <source>MINIMUM REQUIREMENTS</source>
        <translation>الحد الأدنى من المتطلبات</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Internet: 20 Mbit/s or faster</source>
        <translation>الإنترنت: 20 Mbit/s أو أسرع</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Windows 10, 64-bit</source>
        <translation>Windows 10، 64 بت</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Screen: 1280 x 720 or larger</source>
        <translation>الشاشة: 1280 x 720 أو أكبر</translation>
    </message>
    <message>
        <location filename="../res/qml/LoginForm.qml" line="-200"/>
        <source>Username *</source>
        <translation>اسم المستخدم *</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Password *</source>
        <translation>كلمة المرور *</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>JOIN THE COMMUNITY</source>
        <translation>انضم إلى المجتمع</translation>
    </message>
    <message>
        <location filename="../res/qml/MainForm.qml" line="+12"/>
        <source>CHOOSE YOUR CHANNEL</source>
        <translation>اختر قناتك</translation>
    </message>
    <message>
        <location filename="../res/qml/LoginForm.qml" line="+27"/>
        <source>DONATE</source>
        <translation>تبرّع</translation>
    </message>
    <message>
        <location filename="../res/qml/MainForm.qml" line="+23"/>
        <source>ORDER
GAME</source>
        <translation>اطلب
لعبة</translation>
    </message>
    <message>
        <location filename="../res/qml/GameButton.qml" line="+30"/>
        <source>ONLINE</source>
        <translation>متصلة</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>OFFLINE</source>
        <translation>غير متصلة</translation>
    </message>
    <message>
        <location filename="../res/qml/KeysDialog.qml" line="+120"/>
        <source>HOT KEYS</source>
        <translation>مفاتيح الاختصار</translation>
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
        <translation>تحرير الفأرة</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Quit the stream</source>
        <translation>إنهاء البث</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Full screen</source>
        <translation>ملء الشاشة</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Keyboard as game pad: on</source>
        <translation>لوحة المفاتيح كيد تحكم: تشغيل</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Keyboard as game pad: off</source>
        <translation>لوحة المفاتيح كيد تحكم: إيقاف</translation>
    </message>
    <message>
        <location line="-11"/>
        <source>GAME PAD KEYS</source>
        <translation>مفاتيح يد التحكم</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Up</source>
        <translation>أعلى</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Left</source>
        <translation>يسار</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Down</source>
        <translation>أسفل</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right</source>
        <translation>يمين</translation>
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
        <translation>رجوع</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Space</source>
        <translation>مسافة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jump / A</source>
        <translation>قفز / A</translation>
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
        <translation>الاتجاهات</translation>
    </message>
    <message>
        <location line="-47"/>
        <source>Mouse: right stick    Left / right button: triggers</source>
        <translation>الفأرة: العصا اليمنى    الزر الأيسر / الأيمن: الزنادان</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Left stick</source>
        <translation>العصا اليسرى</translation>
    </message>
    <message>
        <location line="-78"/>
        <source>or</source>
        <translation>أو</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>IN THE LAUNCHER: KEYBOARD OR GAME CONTROLLER</source>
        <translation>في المشغّل: لوحة المفاتيح أو يد التحكم</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Move</source>
        <translation>تنقّل</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A / Cross</source>
        <translation>A / إكس</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Press</source>
        <translation>ضغط</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>B / Circle</source>
        <translation>B / دائرة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Start / Options</source>
        <translation>Start / Options</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This help</source>
        <translation>هذه المساعدة</translation>
    </message>
    <message>
        <location line="-21"/>
        <source>Typing needs a keyboard: a controller moves and presses only.</source>
        <translation>الكتابة تحتاج إلى لوحة مفاتيح: يد التحكم للتنقّل والضغط فقط.</translation>
    </message>
</context>
<context>
    <name>ControlWidget</name>
    <message>
        <location filename="../src/app/controlwidget.cpp" line="+23"/>
        <source>Vandrel launcher debug console</source>
        <translation>مشغّل Vandrel – وحدة التنقيح</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Quit</source>
        <translation>خروج</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Open log folder</source>
        <translation>فتح مجلد السجلات</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Category</source>
        <translation>الفئة</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Time</source>
        <translation>الوقت</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Message</source>
        <translation>الرسالة</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Info</source>
        <translation>معلومات</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Successfuly created QML object: %1</source>
        <translation>أُنشئ كائن QML: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Critical</source>
        <translation>حرج</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Failed to create QML object: %1</source>
        <translation>تعذّر إنشاء كائن QML: %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Warning</source>
        <translation>تحذير</translation>
    </message>
</context>
<context>
    <name>GameButton</name>
    <message>
        <location filename="../res/qml/GameButton.qml" line="-19"/>
        <source>Start %1</source>
        <translation>تشغيل %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Starts the game stream of this channel.</source>
        <translation>يبدأ بث اللعبة على هذه القناة.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The channel can be started once it is online.</source>
        <translation>يمكن تشغيل القناة عندما تصبح متصلة.</translation>
    </message>
</context>
<context>
    <name>GameWindow</name>
    <message>
        <location filename="../res/qml/GameWindow.qml" line="+16"/>
        <source>Channel %1</source>
        <translation>القناة %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1, checking</source>
        <translation>%1، جارٍ التحقق</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1, online</source>
        <translation>%1، متصلة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1, offline</source>
        <translation>%1، غير متصلة</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1, showing %2</source>
        <translation>%1، تعرض %2</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Checking…</source>
        <translation>جارٍ التحقق…</translation>
    </message>
</context>
<context>
    <name>KeysDialog</name>
    <message>
        <location filename="../res/qml/KeysDialog.qml" line="-155"/>
        <source>Controls</source>
        <translation>التحكم</translation>
    </message>
    <message>
        <location line="+106"/>
        <source>Hot keys and game pad keys</source>
        <translation>مفاتيح الاختصار ومفاتيح يد التحكم</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Hot keys during a stream: Ctrl+Alt+Shift+Z frees the mouse, Ctrl+Alt+Shift+Q quits the stream, Ctrl+Alt+Shift+X switches to full screen, Alt+3 turns the keyboard into a game pad and Alt+4 turns it back. Game pad keys: W, A, S and D are up, left, down and right; Q and E are the left and right bumpers; U, I, J and K are the X, Y, A and B buttons; Tab is Back, Space jumps (A) and Enter is Start; the arrow keys are the D-pad; the mouse is the right stick and its left and right buttons are the triggers.</source>
        <translation>مفاتيح الاختصار أثناء البث: Ctrl+Alt+Shift+Z يحرّر الفأرة، وCtrl+Alt+Shift+Q ينهي البث، وCtrl+Alt+Shift+X ينتقل إلى ملء الشاشة، وAlt+3 يجعل لوحة المفاتيح يد تحكم وAlt+4 يعيدها كما كانت. مفاتيح يد التحكم: W وA وS وD هي أعلى ويسار وأسفل ويمين؛ Q وE هما الزران الكتفيان الأيسر والأيمن؛ U وI وJ وK هي الأزرار X وY وA وB؛ Tab هو رجوع، والمسافة للقفز (A)، وEnter هو Start؛ مفاتيح الأسهم هي أزرار الاتجاهات؛ الفأرة هي العصا اليمنى، وزرّاها الأيسر والأيمن هما الزنادان.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Keys and game controller buttons in the launcher</source>
        <translation>المفاتيح وأزرار يد التحكم في المشغّل</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>In the launcher, the arrow keys and Tab, or a game controller&apos;s D-pad and left stick, move between the controls; Enter, or the A button (Cross), presses the focused control; Escape, or the B button (Circle), closes a message or this window; Alt+1, or the Start button (Options), opens this help. Typing needs a keyboard: a controller moves and presses only.</source>
        <translation>في المشغّل، تتنقّل مفاتيح الأسهم وTab، أو أزرار الاتجاهات والعصا اليسرى في يد التحكم، بين العناصر؛ ويضغط Enter، أو الزر A (إكس)، العنصر المحدد؛ ويغلق Escape، أو الزر B (دائرة)، الرسالة أو هذه النافذة؛ ويفتح Alt+1، أو الزر Start (Options)، هذه المساعدة. الكتابة تحتاج إلى لوحة مفاتيح: يد التحكم للتنقّل والضغط فقط.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
</context>
<context>
    <name>LoginForm</name>
    <message>
        <location filename="../res/qml/LoginForm.qml" line="-88"/>
        <source>Log in to Vandrel</source>
        <translation>الدخول إلى Vandrel</translation>
    </message>
    <message>
        <location line="+105"/>
        <source>User name</source>
        <translation>اسم المستخدم</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Password</source>
        <translation>كلمة المرور</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Log in</source>
        <translation>دخول</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The site has not answered the login yet.</source>
        <translation>لم يردّ الموقع على طلب الدخول بعد.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Logs in with the user name and password.</source>
        <translation>يسجّل الدخول باسم المستخدم وكلمة المرور.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Logging in</source>
        <translation>جارٍ الدخول</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Your password was not remembered: no keyring is available on this desktop</source>
        <translation>لم تُحفظ كلمة المرور: لا تتوفر حلقة مفاتيح على سطح المكتب هذا</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Sign up</source>
        <translation>إنشاء حساب</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Opens the sign-up page in the browser.</source>
        <translation>يفتح صفحة إنشاء الحساب في المتصفح.</translation>
    </message>
    <message>
        <location line="-152"/>
        <source>Donate</source>
        <translation>تبرّع</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Opens the donation page in the browser.</source>
        <translation>يفتح صفحة التبرع في المتصفح.</translation>
    </message>
    <message>
        <location line="+130"/>
        <source>Your login will not be remembered: the launcher&apos;s settings file cannot be written</source>
        <translation>لن تُحفظ بيانات الدخول: تتعذّر الكتابة في ملف إعدادات المشغّل</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Open Twitch</source>
        <translation>فتح Twitch</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Opens the Twitch page in the browser.</source>
        <translation>يفتح صفحة Twitch في المتصفح.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Twitch</source>
        <translation>Twitch</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Open Discord</source>
        <translation>فتح Discord</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Opens the Discord community in the browser.</source>
        <translation>يفتح مجتمع Discord في المتصفح.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Discord</source>
        <translation>Discord</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Open YouTube</source>
        <translation>فتح YouTube</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Opens the YouTube channel in the browser.</source>
        <translation>يفتح قناة YouTube في المتصفح.</translation>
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
        <translation>القنوات</translation>
    </message>
    <message>
        <location line="+150"/>
        <source>Order a game</source>
        <translation>اطلب لعبة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ordering games is not available yet; pressing it does nothing.</source>
        <translation>طلب الألعاب غير متاح بعد؛ الضغط على هذا الزر لا يفعل شيئًا.</translation>
    </message>
</context>
<context>
    <name>MessagePopup</name>
    <message>
        <location filename="../res/qml/MessagePopup.qml" line="+19"/>
        <source>Ok</source>
        <translation>موافق</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <location filename="qttexts.h" line="+9"/>
        <source>Displays help on commandline options.</source>
        <translation>يعرض المساعدة حول خيارات سطر الأوامر.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Displays help including Qt specific options.</source>
        <translation>يعرض المساعدة بما فيها خيارات Qt الخاصة.</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <location line="+3"/>
        <source>QT_LAYOUT_DIRECTION</source>
        <extracomment>&quot;RTL&quot; in a language written from right to left, &quot;LTR&quot; in any other: Qt lays out its windows by it.</extracomment>
        <translation>RTL</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <location filename="../res/qml/main.qml" line="+81"/>
        <source>Vandrel Launcher v%1</source>
        <translation>مشغّل Vandrel v%1</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>User name and password needed</source>
        <translation>اسم المستخدم وكلمة المرور مطلوبان</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The Vandrel site could not be reached</source>
        <translation>تعذّر الوصول إلى موقع Vandrel</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The Vandrel site reported an error</source>
        <translation>أبلغ موقع Vandrel عن خطأ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No launcher configuration received</source>
        <translation>لم تصل إعدادات المشغّل</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The connection to the Vandrel site was not trusted</source>
        <translation>الاتصال بموقع Vandrel غير موثوق</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The proxy server did not let the launcher through</source>
        <translation>لم يسمح الخادم الوكيل بمرور المشغّل</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Invalid username or password</source>
        <translation>اسم المستخدم أو كلمة المرور غير صحيحة</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Please enter your user name and your password.</source>
        <translation>يُرجى إدخال اسم المستخدم وكلمة المرور.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The site did not answer in time or could not be reached, so your user name and password were not checked. Please check your internet connection and try again.</source>
        <translation>لم يردّ الموقع في الوقت المحدد أو تعذّر الوصول إليه، لذلك لم يُتحقق من اسم المستخدم وكلمة المرور. يُرجى التحقق من الاتصال بالإنترنت والمحاولة مرة أخرى.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The site could not check your user name and password right now. Please try again later.</source>
        <translation>تعذّر على الموقع التحقق من اسم المستخدم وكلمة المرور الآن. يُرجى المحاولة لاحقًا.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You are logged in, but the site sent no launcher configuration, so the channels may not work. Please try again later.</source>
        <translation>تم الدخول، لكن الموقع لم يرسل إعدادات المشغّل، لذلك قد لا تعمل القنوات. يُرجى المحاولة لاحقًا.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The site&apos;s certificate could not be verified, so your user name and password were not sent. A network that inspects secure connections, as some company, school or hotel networks do, causes this certificate problem. Please use another network or ask its administrator.</source>
        <translation>تعذّر التحقق من شهادة الموقع، لذلك لم يُرسل اسم المستخدم وكلمة المرور. تحدث مشكلة الشهادة هذه في الشبكات التي تفحص الاتصالات الآمنة، كبعض شبكات الشركات والمدارس والفنادق. يُرجى استخدام شبكة أخرى أو سؤال مسؤولها.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The connection to the Vandrel site goes through the proxy server %1, which refused it, asked for a password or did not answer, so your user name and password were not checked. Please check the proxy settings of this computer or ask the network&apos;s administrator.</source>
        <translation>يمر الاتصال بموقع Vandrel عبر الخادم الوكيل %1، الذي رفضه أو طلب كلمة مرور أو لم يُجب، لذلك لم يتم التحقق من اسم المستخدم وكلمة المرور. يُرجى التحقق من إعدادات الخادم الوكيل على هذا الحاسوب أو سؤال مسؤول الشبكة.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The site did not accept this user name and password. Please check them and try again.</source>
        <translation>لم يقبل الموقع اسم المستخدم وكلمة المرور هذين. يُرجى التحقق منهما والمحاولة مرة أخرى.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The Moonlight streaming client at the path %1 was not found or could not start.</source>
        <translation>لم يُعثر على عميل البث Moonlight في المسار %1 أو تعذّر تشغيله.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>To fix this, install Moonlight, or set the path of its program: start the launcher with the command-line option --moonlight-client followed by that path.</source>
        <translation>لحل المشكلة، ثبّت Moonlight أو حدّد مسار برنامجه: شغّل المشغّل بخيار سطر الأوامر ‎-⁠-⁠moonlight⁠-⁠client‎ متبوعًا بذلك المسار.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Warning! You are using Vandrel launcher version %1 while version %2 is available. You should upgrade to continue.</source>
        <translation>تنبيه! تستخدم الإصدار %1 من مشغّل Vandrel بينما الإصدار %2 متاح. يجب الترقية للمتابعة.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You can download the last version at
%1</source>
        <translation>يمكن تنزيل أحدث إصدار من
%1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Upgrade</source>
        <translation>ترقية</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Control connection not eastablished or closed by peer</source>
        <translation>لم يُنشأ اتصال التحكم أو أغلقه الطرف الآخر</translation>
    </message>
    <message>
        <location filename="../src/app/commandline.cpp" line="+18"/>
        <source>Path to Moonlight-qt client program</source>
        <translation>مسار برنامج العميل Moonlight-qt</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>لمزيد من المعلومات جرّب &apos;%1 --help&apos;.</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>وسيط غير متوقع &apos;%1&apos;.</translation>
    </message>
    <message>
        <location filename="../src/app/main.cpp" line="+72"/>
        <source>Vandrel launcher v%1</source>
        <translation>مشغّل Vandrel v%1</translation>
    </message>
    <message>
        <location filename="../src/app/singleinstanceguard.cpp" line="+76"/>
        <source>Could not start Vandrel Launcher</source>
        <translation>تعذّر تشغيل مشغّل Vandrel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Only one Vandrel Launcher process may run at same time</source>
        <translation>لا يمكن تشغيل أكثر من مشغّل Vandrel واحد في الوقت نفسه</translation>
    </message>
</context>
</TS>
