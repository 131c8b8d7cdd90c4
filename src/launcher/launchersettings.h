#pragma once

#include "launcher/credentialstore.h"

#include <QString>
#include <memory>

// The remembered login: the user name and joystick flag in a JSON file, the password in
// the credential store.
class LauncherSettings
{
public:
    explicit LauncherSettings(std::shared_ptr<CredentialStore> store);

    // "~/.vandrel/vandrel-launcher-config.json", with the platform's separators.
    static QString defaultFilePath();

    bool load(const QString &path);
    bool save(const QString &path);

    QString savedUsername() const { return m_savedUsername; }
    void setSavedUsername(const QString &username) { m_savedUsername = username; }
    QString savedPassword() const { return m_savedPassword; }
    void setSavedPassword(const QString &password) { m_savedPassword = password; }
    bool savedJoystickState() const { return m_savedJoystickState; }

private:
    void saveCredentials();

    QString m_savedUsername;
    QString m_savedPassword;
    bool m_savedJoystickState = false;
    QString m_storedAccount;
    std::shared_ptr<CredentialStore> m_store;
};
