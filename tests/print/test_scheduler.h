#pragma once

#include <QString>
#include <QStringList>

namespace korvanta::testing {

// The private CUPS scheduler of the cups_server test fixture (tests/print/cups-server.sh),
// whose state file the fixture names in KORVANTA_CUPS_STATE.
class TestScheduler {
public:
    // Reads the state file and points every CUPS client of this process, Qt's included, at
    // the scheduler. False, with the reason in error(), when there is none.
    bool connect();
    QString error() const { return error_; }

    // cups-server.sh COMMAND STATE ARGS..., e.g. harness("add-queue", {"Pdf"}).
    bool harness(const QString& command, const QStringList& args = {});
    // Output of a CUPS client command (lpstat ...) run against the scheduler; empty with
    // error() set when it fails.
    QString client(const QString& program, const QStringList& args);
    // The file that a queue made by add-queue prints to.
    QString outputOf(const QString& queue) const;

private:
    bool runProcess(const QString& program, const QStringList& args, QString* output);

    QString state_;
    QString outFolder_;
    QString error_;
};

} // namespace korvanta::testing
