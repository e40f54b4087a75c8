#pragma once

#include <QByteArray>
#include <QString>

namespace korvanta {

// What the CUPS scheduler did with the jobs handed to one of its queues. Qt hands a job over
// without telling whether the scheduler took it (QPainter::end() succeeds when the queue is
// gone, refuses jobs, or is stopped, and when the scheduler is down), so the printer asks the
// scheduler itself.
class CupsQueue {
public:
    // The queue as Qt names it: a name, with an instance after a "/" when the user made one.
    explicit CupsQueue(const QString& printerName);

    // The number of this user's newest job on the queue, 0 when there is none, or -1 when the
    // scheduler cannot tell (it is down, or the queue is gone).
    int newestJob() const;
    // Whether a job newer than `newerThan` is on the queue and will print: done, or waiting on
    // a queue that is not stopped. A job that the queue holds back is cancelled, so that it
    // does not come out after the user was told that nothing was printed.
    bool jobWillPrint(int newerThan) const;

private:
    bool stopped() const;

    QByteArray name_;
};

} // namespace korvanta
