#pragma once

#include <QString>

class QObject;
class QSharedMemory;

// Lets only one launcher run on the machine: byte 0 of a small shared-m_memory segment is
// the running flag.
class SingleInstanceGuard
{
public:
    SingleInstanceGuard(const QString &key, QObject *parent);

    // Sets the running flag; false when a running instance holds it.
    bool claim();
    void release();

private:
    bool isHeldByLiveInstance(signed char flag) const;

    QSharedMemory *m_memory;
    bool m_available = false;
};

// Tells the user that another launcher runs; returns when the box is closed.
void showAnotherInstanceRunningMessage();
