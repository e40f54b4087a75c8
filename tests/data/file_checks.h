#pragma once

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <fcntl.h>
#include <filesystem>
#include <sys/fsuid.h>
#include <sys/stat.h>
#include <unistd.h>

// Every file of a folder with its size, an MD5 of its bytes and its modification time to the
// nanosecond: what the program must leave as it found it.
inline QStringList folderSnapshot(const QString& folder) {
    QStringList entries;
    for (const QFileInfo& info : QDir(folder).entryInfoList(QDir::Files | QDir::Hidden)) {
        QFile file(info.filePath());
        const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : "(unreadable)";
        const auto modified = std::filesystem::last_write_time(info.filePath().toStdString());
        entries << QString("%1 %2 bytes, md5 %3, modified %4")
                       .arg(info.fileName())
                       .arg(info.size())
                       .arg(QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex())
                       .arg(modified.time_since_epoch().count());
    }
    return entries;
}

// The file's modification time; zero when there is no such file.
inline timespec modificationTime(const QString& path) {
    struct stat status {};
    return ::stat(path.toLocal8Bit().constData(), &status) == 0 ? status.st_mtim : timespec{};
}

// Sets the file's modification time, so that a change need not show in it.
inline bool setModificationTime(const QString& path, timespec time) {
    const timespec times[2] = {{0, UTIME_OMIT}, time};
    return ::utimensat(AT_FDCWD, path.toLocal8Bit().constData(), times, 0) == 0;
}

// Root reads and writes past any permission bits. While one of these lives, the file system
// checks access as for an ordinary user (nobody), so that the permission bits count again; as
// anyone else it does nothing. Only where asked: as that user, every file of root's would open
// read-only, whatever the reader asked for.
class OrdinaryUser {
public:
    OrdinaryUser() : active_(geteuid() == 0) {
        if (active_)
            setfsuid(65534);
    }
    ~OrdinaryUser() {
        if (active_)
            setfsuid(0);
    }
    OrdinaryUser(const OrdinaryUser&) = delete;
    OrdinaryUser& operator=(const OrdinaryUser&) = delete;

private:
    bool active_;
};
