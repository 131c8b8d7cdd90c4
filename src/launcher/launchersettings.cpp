#include "launcher/launchersettings.h"

#include "launcher/version.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

LauncherSettings::LauncherSettings(std::shared_ptr<CredentialStore> store)
    : m_store(std::move(store))
{
}

QString LauncherSettings::defaultFilePath()
{
    return QDir::homePath() + QDir::separator() + QStringLiteral(".vandrel") + QDir::separator() +
           QStringLiteral("vandrel-launcher-config.json");
}

bool LauncherSettings::load(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QJsonObject object = QJsonDocument::fromJson(file.readAll()).object();
    file.close();

    if (object.contains(QLatin1String("savedUsername")))
        m_savedUsername = object.value(QLatin1String("savedUsername")).toString();

    const QString legacyPassword = object.value(QLatin1String("savedPassword")).toString();
    if (!legacyPassword.isEmpty()) {
        m_savedPassword = legacyPassword;
        if (!m_savedUsername.isEmpty())
            m_store->writePassword(m_savedUsername, m_savedPassword);
    } else {
        m_savedPassword =
            m_savedUsername.isEmpty() ? QString() : m_store->readPassword(m_savedUsername);
    }
    m_storedAccount = m_savedUsername;

    if (object.contains(QLatin1String("savedJoystickState")))
        m_savedJoystickState = object.value(QLatin1String("savedJoystickState")).toBool();
    return true;
}

bool LauncherSettings::save(const QString &path)
{
    QJsonObject object;
    object.insert(QLatin1String("launcherVersion"), launcherVersionText());
    object.insert(QLatin1String("savedUsername"), m_savedUsername);
    object.insert(QLatin1String("savedJoystickState"), m_savedJoystickState);

    saveCredentials();

    // Written through a temporary file, so a crash or a full disk never leaves a
    // truncated settings file behind.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(QJsonDocument(object).toJson(QJsonDocument::Indented));
    return file.commit();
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
