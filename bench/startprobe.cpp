// Starts a program and times its start-up: from just before exec until its first top-level
// window is mapped, and until every given area of that window shows at least N colours (a
// blank area shows one). Prints "PID WINDOW MAPPED_MS PAINTED_MS" and leaves it running.
//   startprobe N X,Y,W,H [X,Y,W,H...] -- PROGRAM [ARGS...]
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <set>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct Area {
    int x, y, width, height;
};

constexpr auto kTimeout = std::chrono::seconds(20);

double MsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The window may go away while it is read; that only means "not painted yet".
int IgnoreErrors(Display*, XErrorEvent*) {
    return 0;
}

long PidOf(Display* display, Window window) {
    const Atom pidAtom = XInternAtom(display, "_NET_WM_PID", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0, left = 0;
    unsigned char* data = nullptr;
    long pid = -1;
    if (XGetWindowProperty(display, window, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format,
                           &count, &left, &data) == Success &&
        data && count == 1 && format == 32)
        pid = *reinterpret_cast<long*>(data);
    if (data) XFree(data);
    return pid;
}

bool ShowsColours(Display* display, Window window, const Area& area, std::size_t wanted) {
    XImage* image =
        XGetImage(display, window, area.x, area.y, area.width, area.height, AllPlanes, ZPixmap);
    if (!image) return false;
    std::set<unsigned long> colours;
    for (int y = 0; y < area.height && colours.size() < wanted; ++y)
        for (int x = 0; x < area.width; ++x)
            colours.insert(XGetPixel(image, x, y));
    XDestroyImage(image);
    return colours.size() >= wanted;
}

bool Painted(Display* display, Window window, const std::vector<Area>& areas, std::size_t wanted) {
    for (const Area& area : areas)
        if (!ShowsColours(display, window, area, wanted)) return false;
    return true;
}

// Waits for the mapping of a top-level window that the process pid owns.
Window WaitMapped(Display* display, pid_t pid, Clock::time_point start) {
    pollfd connection{ConnectionNumber(display), POLLIN, 0};
    while (Clock::now() - start < kTimeout) {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == MapNotify && !event.xmap.override_redirect &&
                PidOf(display, event.xmap.window) == pid)
                return event.xmap.window;
        }
        poll(&connection, 1, 10);
    }
    return None;
}

int Usage() {
    std::fprintf(stderr, "usage: startprobe COLOURS X,Y,W,H... -- PROGRAM [ARGS...]\n");
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 5) return Usage();
    const auto wanted = static_cast<std::size_t>(std::atoi(argv[1]));
    std::vector<Area> areas;
    int arg = 2;
    for (; arg < argc && std::strcmp(argv[arg], "--") != 0; ++arg) {
        Area area{};
        if (std::sscanf(argv[arg], "%d,%d,%d,%d", &area.x, &area.y, &area.width, &area.height) != 4)
            return Usage();
        areas.push_back(area);
    }
    if (arg + 1 >= argc || areas.empty()) return Usage();
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "startprobe: cannot open the display\n");
        return 1;
    }
    XSetErrorHandler(IgnoreErrors);
    fcntl(ConnectionNumber(display), F_SETFD, FD_CLOEXEC);
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);
    const Clock::time_point start = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        execvp(argv[arg + 1], argv + arg + 1);
        _exit(127);
    }
    const Window window = WaitMapped(display, pid, start);
    if (window == None) return 1;
    const double mapped = MsSince(start);
    while (!Painted(display, window, areas, wanted)) {
        if (Clock::now() - start > kTimeout) return 1;
        usleep(1000);
    }
    std::printf("%d 0x%lx %.1f %.1f\n", pid, window, mapped, MsSince(start));
    XCloseDisplay(display);
    return 0;
}
