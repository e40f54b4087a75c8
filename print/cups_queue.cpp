#include "cups_queue.h"

#include <QLibrary>
#include <QString>
#include <cups/cups.h>
#include <type_traits>

namespace korvanta {

namespace {

// libcups is loaded at the first print, not at start-up: it brings a dozen libraries with it
// that a user who never prints need not wait for. Qt's own printing loads it then anyway.
struct Cups {
    decltype(&::cupsGetJobs2) getJobs = nullptr;
    decltype(&::cupsFreeJobs) freeJobs = nullptr;
    decltype(&::cupsCancelJob2) cancelJob = nullptr;
    decltype(&::cupsGetNamedDest) getNamedDest = nullptr;
    decltype(&::cupsGetOption) getOption = nullptr;
    decltype(&::cupsFreeDests) freeDests = nullptr;

    bool loaded() const {
        return getJobs && freeJobs && cancelJob && getNamedDest && getOption && freeDests;
    }
};

const Cups& cups() {
    static const Cups functions = [] {
        QLibrary library(QStringLiteral("cups"), 2);
        Cups c;
        const auto resolve = [&library](auto& function, const char* name) {
            function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(
                library.resolve(name));
        };
        resolve(c.getJobs, "cupsGetJobs2");
        resolve(c.freeJobs, "cupsFreeJobs");
        resolve(c.cancelJob, "cupsCancelJob2");
        resolve(c.getNamedDest, "cupsGetNamedDest");
        resolve(c.getOption, "cupsGetOption");
        resolve(c.freeDests, "cupsFreeDests");
        return c;
    }();
    return functions;
}

} // namespace

CupsQueue::CupsQueue(const QString& printerName)
    : name_(printerName.section(QLatin1Char('/'), 0, 0).toLocal8Bit()) {}

int CupsQueue::newestJob() const {
    if (!cups().loaded())
        return -1;
    cups_job_t* jobs = nullptr;
    const int count =
        cups().getJobs(CUPS_HTTP_DEFAULT, &jobs, name_.constData(), 1, CUPS_WHICHJOBS_ALL);
    if (count < 0)
        return -1;
    int newest = 0;
    for (int k = 0; k < count; ++k)
        newest = std::max(newest, jobs[k].id);
    cups().freeJobs(count, jobs);
    return newest;
}

bool CupsQueue::jobWillPrint(int newerThan) const {
    if (!cups().loaded())
        return false;
    cups_job_t* jobs = nullptr;
    const int count =
        cups().getJobs(CUPS_HTTP_DEFAULT, &jobs, name_.constData(), 1, CUPS_WHICHJOBS_ALL);
    if (count < 0)
        return false;
    const cups_job_t* job = nullptr;
    for (int k = 0; k < count; ++k) {
        if (jobs[k].id > newerThan && (!job || jobs[k].id > job->id))
            job = &jobs[k];
    }
    bool willPrint = false;
    if (job) {
        switch (job->state) {
        case IPP_JSTATE_COMPLETED:
            willPrint = true;
            break;
        case IPP_JSTATE_PENDING:
        case IPP_JSTATE_PROCESSING:
            willPrint = !stopped();
            break;
        default: // held, stopped, cancelled or aborted
            break;
        }
        if (!willPrint && job->state < IPP_JSTATE_CANCELED)
            cups().cancelJob(CUPS_HTTP_DEFAULT, name_.constData(), job->id, 0);
    }
    cups().freeJobs(count, jobs);
    return willPrint;
}

// A stopped queue keeps its jobs until someone starts it again, which may be never.
bool CupsQueue::stopped() const {
    cups_dest_t* dest = cups().getNamedDest(CUPS_HTTP_DEFAULT, name_.constData(), nullptr);
    if (!dest)
        return true;
    const char* state = cups().getOption("printer-state", dest->num_options, dest->options);
    const bool isStopped = state && QByteArray(state).toInt() == IPP_PSTATE_STOPPED;
    cups().freeDests(1, dest);
    return isStopped;
}

} // namespace korvanta
