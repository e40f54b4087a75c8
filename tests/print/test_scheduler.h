#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace korvanta::testing {

// A job as the scheduler lists it, its state as IPP names it: "pending", "pending-held",
// "processing", "processing-stopped", "canceled", "aborted" or "completed".
struct Job {
    int id;
    QString state;
};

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
    // Runs a CUPS client command (lpstat ...) against the scheduler, its output in `output`.
    // False, with the reason in error(), when it does not exit with 0: an lpstat that cannot
    // reach the scheduler prints nothing, just as one that finds no job.
    bool client(const QString& program, const QStringList& args, QString* output = nullptr);
    // Every job of every user that the queue, or with no name every queue, has held. False,
    // with the reason in error(), when the scheduler does not answer.
    bool jobs(const QString& queue, QList<Job>* jobs);
    // The file that a queue made by add-queue prints to.
    QString outputOf(const QString& queue) const;

private:
    QString state_;
    QString outFolder_;
    QString error_;
};

} // namespace korvanta::testing
