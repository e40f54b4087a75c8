#pragma once

#include <QString>
#include <QStringList>

// A copy of the real data file in `folder`, changed by the given SQL statements; returns its
// path, or an empty text when the copy could not be made.
QString changedDataFile(const QString& folder, const QStringList& statements);

// Every file of a folder with its size, an MD5 of its bytes and its modification time to the
// nanosecond: what the program must leave as it found it.
QStringList folderSnapshot(const QString& folder);

// Root reads and writes past any permission bits. While one of these lives, the file system
// checks access as for an ordinary user (nobody), so that the permission bits count again; as
// anyone else it does nothing.
class OrdinaryUser {
public:
    OrdinaryUser();
    ~OrdinaryUser();
    OrdinaryUser(const OrdinaryUser&) = delete;
    OrdinaryUser& operator=(const OrdinaryUser&) = delete;

private:
    bool active_;
};
