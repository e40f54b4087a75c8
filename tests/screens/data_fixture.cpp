#include "data_fixture.h"

#include "program.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <filesystem>
#include <sqlite3.h>
#include <sys/fsuid.h>
#include <unistd.h>

QString changedDataFile(const QString& folder, const QStringList& statements) {
    const QString path = folder + "/db1.mdb";
    QFile::remove(path);
    if (!QFile::copy(defaultDataFile(), path))
        return {};
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    sqlite3* db = nullptr;
    bool ok = sqlite3_open(path.toUtf8().constData(), &db) == SQLITE_OK;
    for (const QString& statement : statements)
        ok = ok && sqlite3_exec(db, statement.toUtf8().constData(), nullptr, nullptr, nullptr) ==
                       SQLITE_OK;
    sqlite3_close(db);
    return ok ? path : QString();
}

QStringList folderSnapshot(const QString& folder) {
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

OrdinaryUser::OrdinaryUser() : active_(geteuid() == 0) {
    if (active_)
        setfsuid(65534);
}

OrdinaryUser::~OrdinaryUser() {
    if (active_)
        setfsuid(0);
}
