#pragma once

#include <QString>

namespace korvanta::testing {

// The cupsd process of the cups_server fixture, stopped and started again on its own
// configuration, queues and spool, so that a test can take the scheduler away under a print
// and bring it back. The new process is recorded in the fixture's state file, so that the
// fixture's cleanup stops it as it would the first.
class SchedulerProcess {
public:
    bool stop();
    bool start();
    QString error() const { return error_; }

private:
    bool readState();
    bool writePid(qint64 pid);
    bool waitUntilAnswering();

    QString state_, root_;
    qint64 pid_ = 0;
    QString error_;
};

} // namespace korvanta::testing
