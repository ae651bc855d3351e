// Starts a program and measures how long it takes until its first top-level window is mapped,
// then asks that window to close (WM_DELETE_WINDOW, as a window manager's close box does) and
// reports the program's peak resident set size.
//
//   startup_probe [--timeout SECONDS] PROGRAM [ARGS...]
//
// Prints one line "<milliseconds to mapped> <peak RSS in KiB> <exit status>" on success.
// Exit status 0 when the window was mapped, 1 on a timeout or a failed start, 2 on bad usage.
// Needs an X display without a window manager (Xvfb), so that top-level windows are children
// of the root window.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <poll.h>
#include <string>

namespace {

double nowMs()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

long windowPid(Display *display, Window window)
{
    const Atom pidAtom = XInternAtom(display, "_NET_WM_PID", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char *data = nullptr;
    long pid = -1;
    if (XGetWindowProperty(display, window, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &count, &after,
                           &data) == Success &&
        data) {
        if (type == XA_CARDINAL && format == 32 && count == 1)
            pid = long(*reinterpret_cast<unsigned long *>(data));
        XFree(data);
    }
    return pid;
}

void askToClose(Display *display, Window window)
{
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = long(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &event);
    XFlush(display);
}

// Waits for the child for at most `ms`; returns true when it has ended.
bool waitChild(pid_t child, int *status, rusage *usage, double ms)
{
    const double end = nowMs() + ms;
    while (nowMs() < end) {
        const pid_t done = wait4(child, status, WNOHANG, usage);
        if (done == child)
            return true;
        usleep(2000);
    }
    return false;
}

} // namespace

int main(int argc, char **argv)
{
    int first = 1;
    double timeoutMs = 20000;
    if (argc > 2 && std::strcmp(argv[1], "--timeout") == 0) {
        timeoutMs = std::atof(argv[2]) * 1000;
        first = 3;
    }
    if (first >= argc) {
        std::fprintf(stderr, "usage: startup_probe [--timeout SECONDS] PROGRAM [ARGS...]\n");
        return 2;
    }
    Display *display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "startup_probe: cannot open the display\n");
        return 1;
    }
    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask); // before the child exists: no map is missed
    XSync(display, False);

    const double start = nowMs();
    const pid_t child = fork();
    if (child == 0) {
        execvp(argv[first], argv + first);
        std::fprintf(stderr, "startup_probe: cannot start %s: %s\n", argv[first], std::strerror(errno));
        _exit(127);
    }
    if (child < 0) {
        std::perror("fork");
        return 1;
    }

    Window mapped = None;
    double mappedMs = 0;
    int status = 0;
    rusage usage{};
    bool ended = false;
    const int fd = ConnectionNumber(display);
    while (mapped == None && nowMs() - start < timeoutMs) {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type != MapNotify || event.xmap.override_redirect)
                continue;
            const long pid = windowPid(display, event.xmap.window);
            if (pid == child || pid < 0) { // a window without _NET_WM_PID can only be the child's
                mapped = event.xmap.window;
                mappedMs = nowMs() - start;
                break;
            }
        }
        if (mapped != None)
            break;
        if (wait4(child, &status, WNOHANG, &usage) == child) {
            ended = true;
            break;
        }
        pollfd wait{fd, POLLIN, 0};
        poll(&wait, 1, 5);
    }
    if (mapped == None) {
        if (!ended) {
            kill(child, SIGKILL);
            wait4(child, &status, 0, &usage);
        }
        std::fprintf(stderr, "startup_probe: %s showed no window (%s)\n", argv[first],
                     ended ? "it ended" : "timeout");
        return 1;
    }
    askToClose(display, mapped);
    if (!waitChild(child, &status, &usage, 5000)) {
        std::fprintf(stderr, "startup_probe: %s did not end when its window was closed\n", argv[first]);
        kill(child, SIGKILL);
        wait4(child, &status, 0, &usage);
    }
    std::printf("%.1f %ld %d\n", mappedMs, usage.ru_maxrss, WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status));
    XCloseDisplay(display);
    return 0;
}
