// SPDX-License-Identifier: GPL-3.0-or-later
// The writer every picture goes through, against write failures injected
// where a real disk rarely fails, and the reader against everything that is
// not a plain file.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QTemporaryDir>

#include "SafeFile.h"

namespace brovantik {
namespace {

// Opens the file read-only; an absent or unreadable file yields the bytes "(missing)", which the
// tests compare against to assert that no file exists.
QByteArray FileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

void PutFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // A failed ASSERT here returns only from this helper, not from the calling test, which then
    // goes on with a file that may not have been written.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// What the injected calls do; plain functions cannot capture.
struct TInjected {
    std::size_t Chunk = 0;       // at most this many bytes a call (0: all)
    std::size_t FailAfter = 0;   // bytes accepted before the write fails
    int WriteError = 0;          // 0: writes never fail
    int SyncError = 0;           // 0: the flush succeeds
    bool ZeroWrite = false;      // write returns 0 at once
    int Interruptions = 0;       // EINTR before the first write
    // Counts the bytes this test's writes really accepted, so FailAfter can be checked against it;
    // it starts again at 0 whenever a case's values are assigned.
    std::size_t Written = 0;
};
// Every test assigns this before writing, because the values otherwise carry over from the
// previous case.
TInjected injected;

ssize_t InjectedWrite(int fd, const void* data, std::size_t size)
{
    // Interruptions come before every other rule, so the writer sees EINTR first and must retry
    // the same call.
    if (injected.Interruptions > 0) {
        --injected.Interruptions;
        errno = EINTR;
        return -1;
    }
    // Every call returns 0, so the writer never makes progress; the cases expect it to report an
    // I/O error.
    if (injected.ZeroWrite) return 0;
    // Once Written reaches FailAfter, every further call fails; with FailAfter 0 the very first
    // call fails.
    if (injected.WriteError != 0 && injected.Written >= injected.FailAfter) {
        errno = injected.WriteError;
        return -1;
    }
    // The cap to Chunk comes first and the cap to the bytes left before the failure comes second,
    // so exactly FailAfter bytes get through. With Chunk 4096 and FailAfter 40960, ten calls of
    // 4096 bytes succeed and the eleventh fails with EDQUOT. The guard above keeps Written below
    // FailAfter, so the subtraction does not wrap.
    if (injected.Chunk != 0 && size > injected.Chunk) size = injected.Chunk;
    if (injected.WriteError != 0 && size > injected.FailAfter - injected.Written)
        size = injected.FailAfter - injected.Written;
    const ssize_t n = ::write(fd, data, size);
    // A -1 result is not added.
    if (n > 0) injected.Written += static_cast<std::size_t>(n);
    return n;
}

int InjectedSync(int fd)
{
    // The flush fails even when every write succeeded, which tests the failure after all the bytes
    // are out.
    if (injected.SyncError != 0) {
        errno = injected.SyncError;
        return -1;
    }
    return ::fsync(fd);
}

// Bundles the injected write and flush so WriteFileAtomically uses them instead of the system
// calls.
const TWriteCalls Injected{InjectedWrite, InjectedSync};

TEST(SafeFile, AFailedWriteOrFlushKeepsTheOldFileAndLeavesNothingBehind)
{
    // 100000 bytes, so FailAfter of 50000 fails half way and 99999 fails on the last byte.
    const std::string picture(100000, 'n');
    const struct {
        const char* name;
        TInjected calls;
        const char* says;
    } cases[] = {
        {"disk full at once", {.WriteError = ENOSPC}, "kein Platz mehr frei"},
        {"disk full half way", {.FailAfter = 50000, .WriteError = ENOSPC}, "kein Platz mehr frei"},
        {"quota half way", {.Chunk = 4096, .FailAfter = 40960, .WriteError = EDQUOT}, "aufgebraucht"},
        {"disk fault", {.FailAfter = 99999, .WriteError = EIO}, "Ein-/Ausgabefehler"},
        {"write accepts nothing", {.ZeroWrite = true}, "Ein-/Ausgabefehler"},
        {"flush to a full network drive", {.SyncError = ENOSPC}, "kein Platz mehr frei"},
        {"flush fault", {.SyncError = EIO}, "Ein-/Ausgabefehler"},
        {"unusual fault", {.WriteError = EFBIG}, "Das System meldet: "},
    };
    // Each case runs twice, once over an existing file and once where none exists.
    for (const bool withOld : {true, false}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (withOld ? ", replacing" : ", new file"));
            QTemporaryDir dir;
            ASSERT_TRUE(dir.isValid());
            const QString path = dir.filePath("Blatt.png");
            if (withOld) PutFile(path, "last week's worksheet");
            injected = c.calls;
            std::string error;
            EXPECT_FALSE(WriteFileAtomically(path, picture, error, Injected));
            EXPECT_NE(error.find("Die Datei „" + path.toStdString() + "“ lässt sich nicht schreiben. "),
                      std::string::npos)
                << error;
            EXPECT_NE(error.find(c.says), std::string::npos) << error;
            // The message says "unverändert" exactly when an old file existed.
            EXPECT_EQ(error.find("unverändert") != std::string::npos, withOld) << error;
            EXPECT_EQ(FileBytes(path), withOld ? QByteArray("last week's worksheet") : QByteArray("(missing)"));
            // Hidden is included so that a leftover temporary file whose name starts with a dot is
            // still found.
            const QStringList left = QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
            EXPECT_EQ(left, withOld ? QStringList{"Blatt.png"} : QStringList{}) << "a temporary file was left";
        }
    }
}

// The folder's flush after the rename: whether it ran on the folder the
// file went to, and a fault to report.
int folderFlushError = 0;
std::string flushedFolder;

// Records, through /proc/self/fd, which path the flushed descriptor refers to, then fails with
// folderFlushError or really flushes.
int InjectedFolderSync(int fd)
{
    char link[64];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    char target[4096];
    // readlink does not add a terminating null, so the string is built from the returned length n.
    const ssize_t n = readlink(link, target, sizeof target - 1);
    flushedFolder = n > 0 ? std::string(target, static_cast<std::size_t>(n)) : std::string();
    if (folderFlushError != 0) {
        errno = folderFlushError;
        return -1;
    }
    return ::fsync(fd);
}

TEST(SafeFile, TheFolderIsFlushedAfterTheRenameAndAFailedFlushIsReported)
{
    // The third function receives the flush of the folder that happens after the rename.
    const TWriteCalls calls{InjectedWrite, InjectedSync, InjectedFolderSync};
    for (const bool withOld : {true, false}) {
        SCOPED_TRACE(withOld ? "replacing" : "new file");
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const QString path = dir.filePath("Blatt.png");
        if (withOld) PutFile(path, "last week's worksheet");
        // Clears whatever the previous test left, so the file writes and flushes here succeed.
        injected = {};
        std::string error;

        folderFlushError = 0;
        flushedFolder.clear();
        ASSERT_TRUE(WriteFileAtomically(path, "first", error, calls)) << error;
        // Compared with the canonical path because /proc reports the resolved path of the folder.
        EXPECT_EQ(flushedFolder, QFileInfo(dir.path()).canonicalFilePath().toStdString()) << "the folder was not flushed";

        folderFlushError = EIO;
        flushedFolder.clear();
        // The write must report failure even though the new bytes were already renamed into place.
        EXPECT_FALSE(WriteFileAtomically(path, "second", error, calls)) << "a failed folder flush was not reported";
        EXPECT_FALSE(flushedFolder.empty());
        EXPECT_NE(error.find("Die Datei „" + path.toStdString() + "“ lässt sich nicht schreiben. "), std::string::npos)
            << error;
        EXPECT_NE(error.find("Ein-/Ausgabefehler"), std::string::npos) << error;
        // The rename was done: the old file cannot be promised.
        EXPECT_EQ(error.find("unverändert"), std::string::npos) << error;
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                  QStringList{"Blatt.png"})
            << "a temporary file was left";

        // A file system without folder flushes is no fault.
        folderFlushError = EINVAL;
        EXPECT_TRUE(WriteFileAtomically(path, "third", error, calls)) << error;
        EXPECT_EQ(FileBytes(path), QByteArray("third"));
    }
    // Reset so later tests do not inherit the injected folder fault.
    folderFlushError = 0;
}

TEST(SafeFile, ShortAndInterruptedWritesStillWriteEverything)
{
    std::string picture;
    // A repeating alphabet, so a chunk written twice or in the wrong place changes the result.
    for (int i = 0; i < 30000; ++i) picture += static_cast<char>('a' + i % 26);
    const struct {
        const char* name;
        TInjected calls;
    } cases[] = {{"7 bytes a call", {.Chunk = 7}}, {"interrupted", {.Interruptions = 3}}, {"plain", {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const QString path = dir.filePath("Blatt.svg");
        PutFile(path, "old");
        injected = c.calls;
        std::string error;
        EXPECT_TRUE(WriteFileAtomically(path, picture, error, Injected)) << error;
        EXPECT_EQ(FileBytes(path), QByteArray::fromStdString(picture));
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                  QStringList{"Blatt.svg"});
    }
}

TEST(SafeFile, ReplacingKeepsThePermissionsAndWritesThroughALink)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString real = dir.filePath("real.png"), link = dir.filePath("link.png");
    PutFile(real, "old");
    // Gives the target a mode other than the usual default, so keeping it is visible.
    ASSERT_EQ(chmod(QFile::encodeName(real).constData(), 0640), 0);
    // A relative target, resolved against the link's own folder.
    ASSERT_EQ(symlink("real.png", QFile::encodeName(link).constData()), 0);
    std::string error;
    ASSERT_TRUE(WriteFileAtomically(link, "new", error)) << error;
    EXPECT_EQ(FileBytes(real), QByteArray("new"));
    // The link itself must stay a link, with the new bytes landing in its target.
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    struct stat info {};
    ASSERT_EQ(stat(QFile::encodeName(real).constData(), &info), 0);
    // The mask drops the file type bits and keeps only the permission bits.
    EXPECT_EQ(info.st_mode & 07777, 0640u);
}

TEST(SafeFile, NamesWhyAFolderDoesNotTakeTheFile)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // A folder carrying the picture's name.
    ASSERT_TRUE(QDir(dir.path()).mkdir("Ordner.png"));
    PutFile(dir.filePath("Datei"), "a file");
    const struct {
        QString path;
        std::string says;
    } cases[] = {
        {dir.filePath("Ordner.png"), "Unter diesem Namen gibt es schon einen Ordner."},
        {dir.filePath("fehlt/Blatt.png"), "Den Ordner „" + dir.filePath("fehlt").toStdString() + "“ gibt es nicht."},
        {dir.filePath("Datei/Blatt.png"), "„" + dir.filePath("Datei").toStdString() + "“ ist kein Ordner."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        std::string error;
        EXPECT_FALSE(WriteFileAtomically(c.path, "new", error));
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
    }
    EXPECT_TRUE(QFileInfo(dir.filePath("Ordner.png")).isDir());
    // Nothing was written into the folder either.
    EXPECT_TRUE(QDir(dir.filePath("Ordner.png")).isEmpty());
    EXPECT_EQ(FileBytes(dir.filePath("Datei")), QByteArray("a file"));
}

TEST(SafeFile, ReadsOnlyPlainFilesUpToTheLimit)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString fifo = dir.filePath("pipe.png"), socketPath = dir.filePath("socket.png");
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const int sock = socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(sock, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray socketName = QFile::encodeName(socketPath);
    // The name must be shorter than sun_path so the zeroed address keeps a terminating null after
    // the copy.
    ASSERT_LT(static_cast<std::size_t>(socketName.size()), sizeof address.sun_path);
    std::memcpy(address.sun_path, socketName.constData(), static_cast<std::size_t>(socketName.size()));
    // Binding creates the socket entry at socketPath.
    ASSERT_EQ(bind(sock, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    PutFile(dir.filePath("ten.png"), "0123456789");
    PutFile(dir.filePath("eleven.png"), "0123456789A");
    const struct {
        QString path;
        const char* says;  // empty: read
    } cases[] = {
        {fifo, "Sie ist eine benannte Pipe, keine gewöhnliche Datei."},
        {socketPath, "Sie ist ein Socket, keine gewöhnliche Datei."},
        {"/dev/zero", "Sie ist ein Gerät, keine gewöhnliche Datei."},
        {dir.path(), "Sie ist ein Ordner, keine Datei."},
        {dir.filePath("fehlt.png"), "Es gibt sie nicht (mehr)."},
        {dir.filePath("eleven.png"), "Die Datei ist zu groß"},
        {dir.filePath("ten.png"), ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        // Preset so a failed read can be checked not to touch the output.
        QByteArray bytes("untouched");
        std::string error;
        // With a limit of 10, ten.png (exactly 10 bytes) is read and eleven.png (11 bytes) is
        // refused.
        const bool read = ReadRegularFile(c.path, 10, bytes, error);
        // The read must succeed only for the case with an empty message.
        EXPECT_EQ(read, *c.says == '\0') << error;
        if (read) {
            EXPECT_EQ(bytes, QByteArray("0123456789"));
        } else {
            EXPECT_EQ(bytes, QByteArray("untouched"));
            EXPECT_NE(error.find(c.says), std::string::npos) << error;
        }
    }
    // Only the descriptor is closed; the socket entry disappears with the temporary folder.
    close(sock);
}

}  // namespace
}  // namespace brovantik
