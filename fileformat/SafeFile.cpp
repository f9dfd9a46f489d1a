// SPDX-License-Identifier: GPL-3.0-or-later
#include "SafeFile.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <random>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>

namespace brovantik {

namespace {

std::string SystemText(int code)
{
    char buffer[256];
    // GNU strerror_r returns the text, which need not be in buffer.
    return strerror_r(code, buffer, sizeof buffer);
}

std::string FolderOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

TFileMessage SystemSays(int code)
{
    return FileText(QT_TRANSLATE_NOOP("FileMessages", "Das System meldet: %1."), {FileLiteral(SystemText(code))});
}

// Why a write failed, in words a teacher understands; the system's own
// text for anything rarer.
TFileMessage WriteReason(int code, const std::string& folder)
{
    switch (code) {
    case ENOSPC: return FileText(QT_TRANSLATE_NOOP("FileMessages", "Auf dem Datenträger ist kein Platz mehr frei."));
    case EDQUOT: return FileText(QT_TRANSLATE_NOOP("FileMessages", "Der Speicherplatz, der Ihnen zusteht, ist aufgebraucht."));
    case EACCES:
    case EPERM:
        return FileText(QT_TRANSLATE_NOOP("FileMessages", "Keine Berechtigung, in den Ordner „%1“ zu schreiben."), {FileLiteral(folder)});
    case ENOENT: return FileText(QT_TRANSLATE_NOOP("FileMessages", "Den Ordner „%1“ gibt es nicht."), {FileLiteral(folder)});
    case ENOTDIR: return FileText(QT_TRANSLATE_NOOP("FileMessages", "„%1“ ist kein Ordner."), {FileLiteral(folder)});
    case EISDIR: return FileText(QT_TRANSLATE_NOOP("FileMessages", "Unter diesem Namen gibt es schon einen Ordner."));
    case EROFS: return FileText(QT_TRANSLATE_NOOP("FileMessages", "Der Datenträger ist schreibgeschützt."));
    case EIO: return FileText(QT_TRANSLATE_NOOP("FileMessages", "Der Datenträger meldet einen Ein-/Ausgabefehler."));
    case ENAMETOOLONG: return FileText(QT_TRANSLATE_NOOP("FileMessages", "Der Name ist zu lang."));
    default: return SystemSays(code);
    }
}

TFileMessage WriteFailure(const QString& path, int code, const std::string& folder, bool keptOld)
{
    const char* text = keptOld
                           ? QT_TRANSLATE_NOOP("FileMessages", "Die Datei „%1“ lässt sich nicht schreiben. %2 Die vorhandene Datei ist unverändert.")
                           : QT_TRANSLATE_NOOP("FileMessages", "Die Datei „%1“ lässt sich nicht schreiben. %2");
    return FileText(text, {FileLiteral(path.toStdString()), WriteReason(code, folder)});
}

TFileMessage ReadFailure(const QString& path, TFileMessage reason)
{
    return FileText(QT_TRANSLATE_NOOP("FileMessages", "Die Datei „%1“ lässt sich nicht öffnen. %2"),
                    {FileLiteral(path.toStdString()), std::move(reason)});
}

TFileMessage ReadReason(int code)
{
    switch (code) {
    case ENOENT: return FileText(QT_TRANSLATE_NOOP("FileMessages", "Es gibt sie nicht (mehr)."));
    case EACCES:
    case EPERM: return FileText(QT_TRANSLATE_NOOP("FileMessages", "Keine Berechtigung, sie zu lesen."));
    case ENOTDIR: return FileText(QT_TRANSLATE_NOOP("FileMessages", "Ein Teil des Pfads ist kein Ordner."));
    case EIO: return FileText(QT_TRANSLATE_NOOP("FileMessages", "Der Datenträger meldet einen Ein-/Ausgabefehler."));
    default: return SystemSays(code);
    }
}

// Only a regular file is read: a pipe or a device could wait forever or
// never end.
const char* NotAPlainFile(mode_t mode)
{
    if (S_ISREG(mode)) return nullptr;
    if (S_ISDIR(mode)) return QT_TRANSLATE_NOOP("FileMessages", "Sie ist ein Ordner, keine Datei.");
    if (S_ISFIFO(mode)) return QT_TRANSLATE_NOOP("FileMessages", "Sie ist eine benannte Pipe, keine gewöhnliche Datei.");
    if (S_ISCHR(mode) || S_ISBLK(mode)) return QT_TRANSLATE_NOOP("FileMessages", "Sie ist ein Gerät, keine gewöhnliche Datei.");
    if (S_ISSOCK(mode)) return QT_TRANSLATE_NOOP("FileMessages", "Sie ist ein Socket, keine gewöhnliche Datei.");
    return QT_TRANSLATE_NOOP("FileMessages", "Sie ist keine gewöhnliche Datei.");
}

TFileMessage TooLarge(std::size_t maxSize)
{
    return FileText(QT_TRANSLATE_NOOP("FileMessages", "Die Datei ist zu groß (höchstens %1 MiB)."),
                    {FileLiteral(std::to_string(maxSize / (1024 * 1024)))});
}

// A fresh hidden name beside the target, created exclusively; -1 with
// errno set when the folder does not take it.
int CreateTemporary(const std::string& target, std::string& temporary)
{
    static std::atomic<unsigned> counter{0};
    std::random_device entropy;
    const std::string folder = FolderOf(target);
    const std::string base = target.substr(target.rfind('/') + 1);
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporary = folder + "/." + base + "." + std::to_string(getpid()) + "-" + std::to_string(entropy()) + "-" +
                    std::to_string(counter++) + ".tmp";
        // 0666 under the user's umask, as a new file of the user would be.
        const int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    errno = EEXIST;
    return -1;
}

// The folder's entry for the new name reaches the disk, not only the
// file's bytes. A folder this process may write to but not open for
// reading cannot be flushed by it, and a file system that keeps no folder
// on a disk of its own answers EINVAL: both count as flushed.
bool FlushFolder(const std::string& folder, const TWriteCalls& calls)
{
    const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return errno == EACCES || errno == EPERM;
    bool flushed = true;
    while (calls.SyncFolder(fd) != 0) {
        if (errno == EINTR) continue;
        flushed = errno == EINVAL;
        break;
    }
    const int code = errno;
    close(fd);
    errno = code;
    return flushed;
}

bool WriteAll(int fd, std::string_view bytes, const TWriteCalls& calls)
{
    const char* data = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        const ssize_t written = calls.Write(fd, data, left);
        if (written < 0 && errno == EINTR) continue;
        if (written < 0) return false;
        if (written == 0) {
            errno = EIO;
            return false;
        }
        data += written;
        left -= static_cast<std::size_t>(written);
    }
    return true;
}

}  // namespace

TWriteCalls SystemWriteCalls()
{
    return {[](int fd, const void* data, std::size_t size) { return ::write(fd, data, size); },
            [](int fd) { return ::fsync(fd); }, [](int fd) { return ::fsync(fd); }};
}

bool WriteFileAtomically(const QString& path, std::string_view bytes, TFileMessage& error)
{
    return WriteFileAtomically(path, bytes, error, SystemWriteCalls());
}

bool WriteFileAtomically(const QString& path, std::string_view bytes, std::string& error)
{
    return WriteFileAtomically(path, bytes, error, SystemWriteCalls());
}

bool WriteFileAtomically(const QString& path, std::string_view bytes, std::string& error, const TWriteCalls& calls)
{
    TFileMessage message;
    const bool written = WriteFileAtomically(path, bytes, message, calls);
    if (!written) error = GermanText(message);
    return written;
}

bool ReadRegularFile(const QString& path, std::size_t maxSize, QByteArray& bytes, std::string& error)
{
    TFileMessage message;
    const bool read = ReadRegularFile(path, maxSize, bytes, message);
    if (!read) error = GermanText(message);
    return read;
}

bool WriteFileAtomically(const QString& path, std::string_view bytes, TFileMessage& error, const TWriteCalls& calls)
{
    std::string target = QFile::encodeName(path).toStdString();
    if (target.empty()) {
        error = WriteFailure(path, ENOENT, ".", false);
        return false;
    }
    // Saving to a link replaces the file it points to, not the link.
    struct stat old {};
    if (lstat(target.c_str(), &old) == 0 && S_ISLNK(old.st_mode)) {
        if (char* resolved = realpath(target.c_str(), nullptr)) {
            target = resolved;
            std::free(resolved);
        }
    }
    const bool existed = stat(target.c_str(), &old) == 0;
    const std::string folder = FolderOf(QFile::encodeName(path).toStdString());
    if (existed && S_ISDIR(old.st_mode)) {
        error = WriteFailure(path, EISDIR, folder, false);
        return false;
    }
    std::string temporary;
    const int fd = CreateTemporary(target, temporary);
    if (fd < 0) {
        error = WriteFailure(path, errno, folder, existed);
        return false;
    }
    // The replacement keeps the permissions of the file it replaces.
    if (existed && S_ISREG(old.st_mode)) (void)fchmod(fd, old.st_mode & 07777);
    // The flush to the disk is where a network drive reports a full disk.
    bool written = WriteAll(fd, bytes, calls);
    if (written && calls.Sync(fd) != 0 && errno != EINVAL) written = false;
    int code = errno;
    if (close(fd) != 0 && errno != EINTR && written) {
        written = false;
        code = errno;
    }
    if (written && rename(temporary.c_str(), target.c_str()) != 0) {
        written = false;
        code = errno;
    }
    if (!written) {
        unlink(temporary.c_str());
        error = WriteFailure(path, code, folder, existed);
        return false;
    }
    // The new file stands under the name now: a failure here cannot keep
    // the old one.
    if (!FlushFolder(FolderOf(target), calls)) {
        error = WriteFailure(path, errno, folder, false);
        return false;
    }
    return true;
}

bool ReadRegularFile(const QString& path, std::size_t maxSize, QByteArray& bytes, TFileMessage& error)
{
    const std::string name = QFile::encodeName(path).toStdString();
    struct stat info {};
    // Looked at before it is opened: opening a device may already act.
    if (stat(name.c_str(), &info) != 0) {
        error = ReadFailure(path, ReadReason(errno));
        return false;
    }
    if (const char* kind = NotAPlainFile(info.st_mode)) {
        error = ReadFailure(path, FileText(kind));
        return false;
    }
    if (static_cast<unsigned long long>(info.st_size) > maxSize) {
        error = TooLarge(maxSize);
        return false;
    }
    // Not blocking, should it have become a pipe in between.
    const int fd = open(name.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        error = ReadFailure(path, ReadReason(errno));
        return false;
    }
    bool read = fstat(fd, &info) == 0;
    if (!read) {
        error = ReadFailure(path, ReadReason(errno));
    } else if (const char* kind = NotAPlainFile(info.st_mode)) {
        error = ReadFailure(path, FileText(kind));
        read = false;
    } else if (static_cast<unsigned long long>(info.st_size) > maxSize) {
        error = TooLarge(maxSize);
        read = false;
    }
    QByteArray content;
    if (read) {
        // One byte more than allowed tells a file that grew meanwhile.
        content.resize(static_cast<qsizetype>(info.st_size) + 1);
        qsizetype filled = 0;
        for (;;) {
            if (filled == content.size()) {
                if (static_cast<std::size_t>(content.size()) > maxSize) break;
                content.resize(std::min<qsizetype>(content.size() * 2 + 4096, static_cast<qsizetype>(maxSize) + 1));
            }
            const ssize_t got = ::read(fd, content.data() + filled, static_cast<std::size_t>(content.size() - filled));
            if (got < 0 && errno == EINTR) continue;
            if (got < 0) {
                error = ReadFailure(path, ReadReason(errno));
                read = false;
                break;
            }
            if (got == 0) break;
            filled += got;
        }
        if (read && static_cast<std::size_t>(filled) > maxSize) {
            error = TooLarge(maxSize);
            read = false;
        }
        content.resize(filled);
    }
    close(fd);
    if (read) bytes = std::move(content);
    return read;
}

}  // namespace brovantik
