#include "testenvironment.h"

#include <QDir>

namespace TestEnvironment
{

QString certificatesDir()
{
    return QStringLiteral(VANDREL_TEST_CERTS_DIR);
}

void trustTestCa()
{
    qputenv("VANDREL_CA_CERTIFICATES", QFile::encodeName(certificatesDir() + "/ca.pem"));
}

} // namespace TestEnvironment

TemporaryHome::TemporaryHome() : m_previousHome(qgetenv("HOME"))
{
    qputenv("HOME", QFile::encodeName(m_dir.path()));
}

TemporaryHome::~TemporaryHome()
{
    qputenv("HOME", m_previousHome);
}

QString TemporaryHome::settingsFilePath() const
{
    return m_dir.path() + "/.vandrel/vandrel-launcher-config.json";
}
