// Starts a program and measures, from outside it, how long it takes until its first frame is
// on screen, and how much memory it has taken by then.
//
// The X server reports, through the DAMAGE extension, the moment a client's drawing reaches a
// window's pixels. Every top-level window is watched from its creation; the first frame is the
// first drawing into a window that is mapped (or the mapping of one already drawn into). Qt
// creates its windows with no background, so the server itself draws nothing into them.
//
// Usage: first_frame SETTLE_MS PROGRAM [ARGS...]
// Prints "first_frame_ms=T vmhwm_kb=M": T from just before exec to the event, M the peak
// resident memory (VmHWM) SETTLE_MS after it. Then ends the program.
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <poll.h>
#include <set>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/damage.h>
#include <xcb/xcb.h>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

long peakResidentKb(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0)
            return std::strtol(line.c_str() + 6, nullptr, 10);
    }
    return -1;
}

int fail(const char* why, pid_t pid = 0) {
    std::fprintf(stderr, "first_frame: %s\n", why);
    if (pid > 0) {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
    }
    return 1;
}

// The next event, or nullptr when none came before the deadline.
xcb_generic_event_t* nextEvent(xcb_connection_t* x, Clock::time_point deadline) {
    while (true) {
        if (xcb_generic_event_t* event = xcb_poll_for_event(x))
            return event;
        if (xcb_connection_has_error(x))
            return nullptr;
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0)
            return nullptr;
        pollfd fd{xcb_get_file_descriptor(x), POLLIN, 0};
        poll(&fd, 1, int(left.count()));
    }
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: first_frame SETTLE_MS PROGRAM [ARGS...]\n");
        return 2;
    }
    const int settleMs = std::atoi(argv[1]);

    xcb_connection_t* x = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(x))
        return fail("cannot connect to the X server");
    const xcb_query_extension_reply_t* damage = xcb_get_extension_data(x, &xcb_damage_id);
    if (!damage || !damage->present)
        return fail("the X server has no DAMAGE extension");
    free(xcb_damage_query_version_reply(x, xcb_damage_query_version(x, 1, 1), nullptr));
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_request_check(x, xcb_change_window_attributes_checked(x, root, XCB_CW_EVENT_MASK, &mask));

    const Clock::time_point started = Clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[2], nullptr, nullptr, argv + 2, environ) != 0)
        return fail("cannot start the program");

    std::set<xcb_window_t> mapped, drawn;
    Clock::time_point frame{};
    const Clock::time_point deadline = started + std::chrono::seconds(20);
    while (frame == Clock::time_point{}) {
        xcb_generic_event_t* event = nextEvent(x, deadline);
        if (!event)
            return fail("no frame within 20 s", pid);
        const Clock::time_point now = Clock::now();
        const uint8_t type = event->response_type & 0x7f;
        if (type == XCB_CREATE_NOTIFY) {
            const auto* created = reinterpret_cast<xcb_create_notify_event_t*>(event);
            // Input-only windows cannot be watched; the server's refusal is an error event.
            xcb_damage_create(x, xcb_generate_id(x), created->window,
                              XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
            xcb_flush(x);
        } else if (type == XCB_MAP_NOTIFY) {
            const xcb_window_t window = reinterpret_cast<xcb_map_notify_event_t*>(event)->window;
            mapped.insert(window);
            if (drawn.count(window))
                frame = now;
        } else if (type == damage->first_event + XCB_DAMAGE_NOTIFY) {
            const xcb_window_t window =
                reinterpret_cast<xcb_damage_notify_event_t*>(event)->drawable;
            drawn.insert(window);
            if (mapped.count(window))
                frame = now;
        }
        free(event);
    }

    usleep(useconds_t(settleMs) * 1000);
    const long peak = peakResidentKb(pid);
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    xcb_disconnect(x);
    if (peak < 0)
        return fail("cannot read the program's memory");
    std::printf("first_frame_ms=%.3f vmhwm_kb=%ld\n",
                std::chrono::duration<double, std::milli>(frame - started).count(), peak);
    return 0;
}
