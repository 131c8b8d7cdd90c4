#pragma once

#include "launcher/credentialstore.h"

#include <QObject>
#include <QString>
#include <memory>

// The remembered login: the user name and joystick flag in a JSON file, the password in
// the credential store. The file is written first; the store follows in the same order,
// so it never keeps a password of an account that the file does not name.
class LauncherSettings : public QObject
{
    Q_OBJECT

public:
    // The settings live in the file at `filePath`.
    explicit LauncherSettings(std::shared_ptr<CredentialStore> store,
                              const QString &filePath = defaultFilePath(),
                              QObject *parent = nullptr);

    // "~/.vandrel/vandrel-launcher-config.json", with the platform's separators.
    static QString defaultFilePath();
    // Creates the folder of the settings file, readable by its owner only.
    static void createDirectory(const QString &path);

    // Reads the file; the saved password follows from the credential store, and `loaded`
    // tells when it is known (at once when the store answers at once).
    bool load();
    bool save();
    QString filePath() const { return m_path; }

    QString savedUsername() const { return m_savedUsername; }
    void setSavedUsername(const QString &username);
    QString savedPassword() const { return m_savedPassword; }
    void setSavedPassword(const QString &password);
    bool savedJoystickState() const { return m_savedJoystickState; }
    // Whether the credential store failed to keep the latest password it was given; kept
    // in the file, so that the next start can tell the member.
    bool passwordNotRemembered() const { return m_passwordNotRemembered; }
    // Whether the settings file cannot be written (its folder is a file or read-only, the
    // file is no regular file), so no login is remembered; known from `load` on and
    // updated by every save.
    bool fileNotWritable() const { return m_fileNotWritable; }

signals:
    void loaded();
    void passwordNotRememberedChanged(bool notRemembered);
    void fileNotWritableChanged(bool notWritable);

private:
    void takeReadPassword(const QString &account, const QString &password);
    void saveCredentials();
    bool writeFile(const QString &path);
    void takeWriteResult(bool succeeded);
    void setFileNotWritable(bool notWritable);

    QString m_savedUsername;
    QString m_savedPassword;
    bool m_savedJoystickState = false;
    bool m_passwordNotRemembered = false;
    bool m_fileNotWritable = false;
    const QString m_path;
    QString m_storedAccount;
    bool m_awaitingPassword = false;
    std::shared_ptr<CredentialStore> m_store;
};
