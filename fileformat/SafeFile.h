// SPDX-License-Identifier: GPL-3.0-or-later
// Files written all-or-nothing and read only when they are plain files.
//
// A picture is written next to its target under a hidden temporary name,
// every write and the final flush to the disk are checked, and only then is
// it renamed over the target in one step: a full disk, a missing folder or
// a folder the user may not write to leaves an older file exactly as it was
// and no temporary file behind. The folder is flushed after the rename, so
// a power cut just after a save cannot bring the old file back; a failed
// folder flush is reported, as the new name may not have reached the disk. Reading refuses anything but a regular file
// (a pipe, a device, a socket, a folder) before it could wait on it, and a
// file above the size limit before a byte is read.
//
// Both return false with a message that names the file and the reason as
// the system gave it; the std::string forms give it in German.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include <sys/types.h>
#include <unistd.h>

#include <QByteArray>
#include <QString>

#include "FileMessage.h"

namespace brovantik {

// The system calls the writer goes through; a test replaces them to make a
// write fail where a real disk rarely does.
struct TWriteCalls {
    ssize_t (*Write)(int fd, const void* data, std::size_t size);
    int (*Sync)(int fd);
    // The flush of the folder after the rename.
    int (*SyncFolder)(int fd) = [](int fd) { return ::fsync(fd); };
};
TWriteCalls SystemWriteCalls();

bool WriteFileAtomically(const QString& path, std::string_view bytes, TFileMessage& error);
bool WriteFileAtomically(const QString& path, std::string_view bytes, TFileMessage& error, const TWriteCalls& calls);
bool WriteFileAtomically(const QString& path, std::string_view bytes, std::string& error);
bool WriteFileAtomically(const QString& path, std::string_view bytes, std::string& error, const TWriteCalls& calls);

// The whole file at path, at most maxSize bytes.
bool ReadRegularFile(const QString& path, std::size_t maxSize, QByteArray& bytes, TFileMessage& error);
bool ReadRegularFile(const QString& path, std::size_t maxSize, QByteArray& bytes, std::string& error);

}  // namespace brovantik
