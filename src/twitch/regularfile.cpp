/*
 * Reads a whole file only when it is a regular disk file no larger than a limit. read caps the
 * limit at 1 GiB and calls the one readPlatform chosen at compile time. The POSIX version opens
 * without following links and checks the opened descriptor. The Windows version opens a reparse
 * point itself and checks the handle. Other platforms check the path with QFileInfo before
 * opening. Each returns Missing only for a path that is not there and Refused for every other
 * failure, writes contents only on Read, and closes what it opened on every return.
 */
#include "twitch/regularfile.h"

#include <QFile>

#if defined(Q_OS_UNIX)
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#elif defined(Q_OS_WIN)
#include <qt_windows.h>
#else
#include <QFileInfo>
#endif

namespace
{

#if defined(Q_OS_UNIX)

// Owns one descriptor and closes it when readPlatform returns on any path; copying is deleted so
// it is closed once.
class Descriptor
{
public:
    explicit Descriptor(int fd) : m_fd(fd) {}
    ~Descriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;
    int fd() const { return m_fd; }

private:
    int m_fd;
};

RegularFile::Outcome readPlatform(const QString &path, qint64 maxBytes, QByteArray *contents)
{
    // O_NONBLOCK: opening a FIFO without a writer would otherwise wait for one for good.
    const Descriptor file(::open(QFile::encodeName(path).constData(),
                                 O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    // A link at the path fails with O_NOFOLLOW and an error other than ENOENT, so it reads as
    // Refused, not Missing.
    if (file.fd() < 0)
        return errno == ENOENT ? RegularFile::Outcome::Missing : RegularFile::Outcome::Refused;
    struct stat info;
    // Checked on the descriptor already open, so the file checked is the file read, and an
    // oversized file is refused before any allocation.
    if (::fstat(file.fd(), &info) != 0 || !S_ISREG(info.st_mode) || info.st_size > maxBytes)
        return RegularFile::Outcome::Refused;
    QByteArray bytes(static_cast<int>(info.st_size), Qt::Uninitialized);
    qint64 done = 0;
    while (done < bytes.size()) {
        // read may return fewer bytes than asked, so the loop runs until the size reported by
        // fstat is filled, and an interrupted read is retried.
        const ssize_t got = ::read(file.fd(), bytes.data() + done, size_t(bytes.size() - done));
        if (got < 0 && errno == EINTR)
            continue;
        // Bytes appended after fstat are not read, because the loop stops at the size it reported.
        if (got <= 0)
            return RegularFile::Outcome::Refused; // shortened while read
        done += got;
    }
    *contents = bytes;
    return RegularFile::Outcome::Read;
}

#elif defined(Q_OS_WIN)

class Handle
{
public:
    explicit Handle(HANDLE handle) : m_handle(handle) {}
    ~Handle()
    {
        if (m_handle != INVALID_HANDLE_VALUE)
            CloseHandle(m_handle);
    }
    Handle(const Handle &) = delete;
    Handle &operator=(const Handle &) = delete;
    HANDLE get() const { return m_handle; }

private:
    HANDLE m_handle;
};

RegularFile::Outcome readPlatform(const QString &path, qint64 maxBytes, QByteArray *contents)
{
    // FILE_FLAG_OPEN_REPARSE_POINT opens a link or junction itself, which is then refused.
    const Handle file(CreateFileW(reinterpret_cast<const wchar_t *>(path.utf16()), GENERIC_READ,
                                  FILE_SHARE_READ | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                  FILE_FLAG_OPEN_REPARSE_POINT | FILE_FLAG_SEQUENTIAL_SCAN,
                                  nullptr));
    // Both a missing file and a missing folder on the way count as Missing.
    if (file.get() == INVALID_HANDLE_VALUE) {
        const DWORD error = GetLastError();
        return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND
                   ? RegularFile::Outcome::Missing
                   : RegularFile::Outcome::Refused;
    }
    BY_HANDLE_FILE_INFORMATION info;
    // FILE_TYPE_DISK excludes pipes and character devices; the attributes exclude folders and the
    // link or junction opened by the reparse flag.
    if (GetFileType(file.get()) != FILE_TYPE_DISK ||
        !GetFileInformationByHandle(file.get(), &info) ||
        (info.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)))
        return RegularFile::Outcome::Refused;
    // High word 1 and low word 0 give 4294967296 bytes, well above the 1 GiB cap.
    const qint64 size = (qint64(info.nFileSizeHigh) << 32) | info.nFileSizeLow;
    if (size > maxBytes)
        return RegularFile::Outcome::Refused;
    QByteArray bytes(static_cast<int>(size), Qt::Uninitialized);
    qint64 done = 0;
    while (done < size) {
        DWORD got = 0;
        // A read of zero bytes before the size is reached means the file shrank.
        if (!ReadFile(file.get(), bytes.data() + done, DWORD(size - done), &got, nullptr) ||
            got == 0)
            return RegularFile::Outcome::Refused;
        done += got;
    }
    *contents = bytes;
    return RegularFile::Outcome::Read;
}

#else

// Checked before opening: a change between the check and the opening goes unseen here.
RegularFile::Outcome readPlatform(const QString &path, qint64 maxBytes, QByteArray *contents)
{
    const QFileInfo info(path);
    // A dangling link does not exist but is a link, so it counts as present and gets Refused.
    if (!info.exists() && !info.isSymLink())
        return RegularFile::Outcome::Missing;
    if (info.isSymLink() || !info.isFile() || info.size() > maxBytes)
        return RegularFile::Outcome::Refused;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return RegularFile::Outcome::Refused;
    // One byte past the limit is asked, so a file that grew since the check shows as too large.
    const QByteArray bytes = file.read(maxBytes + 1);
    if (bytes.size() > maxBytes)
        return RegularFile::Outcome::Refused;
    *contents = bytes;
    return RegularFile::Outcome::Read;
}

#endif

} // namespace

RegularFile::Outcome RegularFile::read(const QString &path, qint64 maxBytes, QByteArray *contents)
{
    // A QByteArray holds less than 2 GiB.
    return readPlatform(path, qMin<qint64>(maxBytes, qint64{1} << 30), contents);
}
