#include "launcher/launchersettings.h"

#include "launcher/version.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

namespace
{

// Far more than the few keys the launcher writes; a larger file is not ours.
constexpr qint64 maximumFileSize = qint64{64} * 1024;
constexpr QFileDevice::Permissions ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

// A regular file, or a symbolic link to one (dotfile managers link the file), or nothing.
bool isRegularFileOrMissing(const QFileInfo &info)
{
    return !info.exists() || info.isFile();
}

// What a save would need, looked at without writing: a regular file that may be written,
// or a folder that may take a new one.
bool canBeWritten(const QFileInfo &settingsFile)
{
    if (settingsFile.exists())
        return settingsFile.isFile() && settingsFile.isWritable();
    const QFileInfo folder(settingsFile.absolutePath());
    return folder.isDir() && folder.isWritable();
}

// QSaveFile writes into "<name>.XXXXXX" beside the file; a save that was killed leaves it.
void removeStaleTemporaryFiles(const QFileInfo &settingsFile)
{
    const QDir dir = settingsFile.absoluteDir();
    const QStringList stale = dir.entryList({settingsFile.fileName() + QStringLiteral(".??????")},
                                            QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &name : stale)
        QFile::remove(dir.filePath(name));
}

} // namespace

LauncherSettings::LauncherSettings(std::shared_ptr<CredentialStore> store, const QString &filePath,
                                   QObject *parent)
    : QObject(parent), m_path(filePath), m_store(std::move(store))
{
    connect(m_store.get(), &CredentialStore::passwordRead, this,
            &LauncherSettings::takeReadPassword);
    connect(m_store.get(), &CredentialStore::passwordWritten, this,
            [this](const QString &, bool succeeded) { takeWriteResult(succeeded); });
}

QString LauncherSettings::defaultFilePath()
{
    return QDir::homePath() + QDir::separator() + QStringLiteral(".vandrel") + QDir::separator() +
           QStringLiteral("vandrel-launcher-config.json");
}

void LauncherSettings::createDirectory(const QString &path)
{
    const QString dir = QFileInfo(path).absolutePath();
    if (QFileInfo::exists(dir) || !QDir().mkpath(dir))
        return;
    QFile::setPermissions(dir,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

bool LauncherSettings::load()
{
    const QString &path = m_path;
    const QFileInfo info(path);
    setFileNotWritable(!canBeWritten(info));
    removeStaleTemporaryFiles(info);
    if (!info.exists()) {
        emit loaded();
        return false;
    }
    QFile file(path);
    if (!info.isFile() || info.size() > maximumFileSize) {
        qWarning() << "Not reading the settings file, it is not a regular file of at most"
                   << maximumFileSize << "bytes:" << path;
        emit loaded();
        return false;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning() << "Could not read the settings file" << path << ":" << file.errorString();
        emit loaded();
        return false;
    }
    const QJsonObject object = QJsonDocument::fromJson(file.read(maximumFileSize)).object();
    file.close();

    if (object.contains(QLatin1String("savedUsername")))
        m_savedUsername = object.value(QLatin1String("savedUsername")).toString();
    if (object.contains(QLatin1String("savedJoystickState")))
        m_savedJoystickState = object.value(QLatin1String("savedJoystickState")).toBool();
    m_passwordNotRemembered = object.value(QLatin1String("passwordNotRemembered")).toBool();

    const QString legacyPassword = object.value(QLatin1String("savedPassword")).toString();
    m_storedAccount = m_savedUsername;
    if (!legacyPassword.isEmpty()) {
        m_savedPassword = legacyPassword;
        if (!m_savedUsername.isEmpty())
            m_store->writePassword(m_savedUsername, m_savedPassword);
        emit loaded();
    } else if (m_savedUsername.isEmpty()) {
        emit loaded();
    } else {
        m_awaitingPassword = true;
        m_store->readPassword(m_savedUsername);
    }
    return true;
}

void LauncherSettings::takeReadPassword(const QString &account, const QString &password)
{
    // A login handled meanwhile has replaced what the file said.
    if (!m_awaitingPassword || account != m_savedUsername)
        return;
    m_awaitingPassword = false;
    m_savedPassword = password;
    emit loaded();
}

void LauncherSettings::setSavedUsername(const QString &username)
{
    m_awaitingPassword = false;
    m_savedUsername = username;
}

void LauncherSettings::setSavedPassword(const QString &password)
{
    m_awaitingPassword = false;
    m_savedPassword = password;
}

bool LauncherSettings::save()
{
    const bool written = writeFile(m_path);
    setFileNotWritable(!written);
    if (!written)
        return false;
    saveCredentials();
    return true;
}

void LauncherSettings::setFileNotWritable(bool notWritable)
{
    if (m_fileNotWritable == notWritable)
        return;
    m_fileNotWritable = notWritable;
    emit fileNotWritableChanged(notWritable);
}

bool LauncherSettings::writeFile(const QString &path)
{
    QJsonObject object;
    object.insert(QLatin1String("launcherVersion"), launcherVersionText());
    object.insert(QLatin1String("savedUsername"), m_savedUsername);
    object.insert(QLatin1String("savedJoystickState"), m_savedJoystickState);
    // Written only while it holds, so that files stay as earlier launchers wrote them.
    if (m_passwordNotRemembered)
        object.insert(QLatin1String("passwordNotRemembered"), true);

    // QSaveFile would replace whatever stands there, even a device a link points to.
    if (!isRegularFileOrMissing(QFileInfo(path))) {
        qWarning() << "Could not save the settings to" << path << ": it is not a regular file";
        return false;
    }
    // Written through a temporary file, so a crash or a full disk never leaves a
    // truncated settings file behind.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || !file.setPermissions(ownerOnly) ||
        file.write(QJsonDocument(object).toJson(QJsonDocument::Indented)) < 0 || !file.commit()) {
        qWarning() << "Could not save the settings to" << path << ":" << file.errorString();
        return false;
    }
    return true;
}

void LauncherSettings::takeWriteResult(bool succeeded)
{
    if (m_passwordNotRemembered == !succeeded)
        return;
    m_passwordNotRemembered = !succeeded;
    emit passwordNotRememberedChanged(m_passwordNotRemembered);
    writeFile(m_path);
}

void LauncherSettings::saveCredentials()
{
    const bool storing = !m_savedUsername.isEmpty() && !m_savedPassword.isEmpty();
    if (storing)
        m_store->writePassword(m_savedUsername, m_savedPassword);
    if (!m_storedAccount.isEmpty() &&
        (m_storedAccount != m_savedUsername || m_savedPassword.isEmpty()))
        m_store->removePassword(m_storedAccount);
    m_storedAccount = storing ? m_savedUsername : QString();
}
