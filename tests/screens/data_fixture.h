#pragma once

#include "file_checks.h"

#include <QString>
#include <QStringList>

// A copy of the real data file in `folder`, changed by the given SQL statements; returns its
// path, or an empty text when the copy could not be made.
QString changedDataFile(const QString& folder, const QStringList& statements);
