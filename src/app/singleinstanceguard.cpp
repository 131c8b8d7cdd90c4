#include "app/singleinstanceguard.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QMessageBox>
#include <QSharedMemory>

#ifdef Q_OS_UNIX
#include <sys/ipc.h>
#include <sys/shm.h>
#endif

namespace
{

constexpr int segmentSize = 256;

} // namespace

SingleInstanceGuard::SingleInstanceGuard(const QString &key, QObject *parent)
    : m_memory(new QSharedMemory(key, parent))
{
    // The second attach covers an instance that created the segment between our two calls.
    m_available = m_memory->attach(QSharedMemory::ReadWrite) ||
                  m_memory->create(segmentSize, QSharedMemory::ReadWrite) ||
                  m_memory->attach(QSharedMemory::ReadWrite);
    if (!m_available)
        qWarning() << "Could not open the single-instance segment:" << m_memory->errorString();
}

bool SingleInstanceGuard::claim()
{
    if (!m_available)
        return true;
    m_memory->lock();
    auto *flag = static_cast<signed char *>(m_memory->data());
    if (isHeldByLiveInstance(*flag)) {
        m_memory->unlock();
        return false;
    }
    *flag = 1;
    m_memory->unlock();
    return true;
}

void SingleInstanceGuard::release()
{
    if (!m_available)
        return;
    m_memory->lock();
    *static_cast<signed char *>(m_memory->data()) = 0;
    m_memory->unlock();
    m_memory->detach();
}

bool SingleInstanceGuard::isHeldByLiveInstance(signed char flag) const
{
    if (flag <= 0)
        return false;
#ifdef Q_OS_UNIX
    // Unlike on Windows, a System V segment outlives a crashed instance together with
    // its flag. When this process is the only one attached, nobody else runs.
    const key_t key = ftok(QFile::encodeName(m_memory->nativeKey()).constData(), 'Q');
    const int id = shmget(key, 0, 0);
    shmid_ds status{};
    if (id != -1 && shmctl(id, IPC_STAT, &status) == 0)
        return status.shm_nattch > 1;
#endif
    return true;
}

void showAnotherInstanceRunningMessage()
{
    QMessageBox::critical(nullptr,
                          QCoreApplication::translate("main", "Could not start Vandrel Launcher"),
                          QCoreApplication::translate(
                              "main", "Only one Vandrel Launcher process may run at same time"),
                          QMessageBox::Ok, QMessageBox::NoButton);
}
