/* xwatch: wait, without polling, until a top-level window with an exact title
 * is mapped and viewable on $DISPLAY, then print the moment it saw that.
 *
 *   xwatch TITLE TIMEOUT_SECONDS
 *
 * Prints "ready" once it listens (the caller starts the program only after
 * that, so no event can be missed), then exactly one of
 *   mapped 0xWINDOW EPOCH_SECONDS.MICROSECONDS
 *   timeout
 * and exits (0 on mapped, 1 on timeout, 2 on error).  The timestamp is
 * CLOCK_REALTIME, the clock of bash's $EPOCHREALTIME, taken when the event
 * that completed the condition was read from the X connection.
 *
 * The condition is: a top-level window created after "ready", whose
 * _NET_WM_NAME (UTF-8) or WM_NAME equals TITLE exactly, and whose map state
 * is IsViewable.  It listens for
 * SubstructureNotify on the root (CreateNotify, MapNotify, ReparentNotify of
 * top-levels) and PropertyNotify / StructureNotify on each new top-level, so
 * a title set after mapping and a window manager that reparents both work.
 * Build: cc -O2 -o xwatch xwatch.c -lX11
 */
#define _POSIX_C_SOURCE 200809L
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <errno.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/select.h>
#include <time.h>

#include "xwindow.h"

#define MAXW 4096
static Window known[MAXW];
static int nknown;
static int swallow(Display *d, XErrorEvent *e)
{
    (void)d;
    (void)e;
    return 0;
}

static double mono(void)
{
    struct timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return ts.tv_sec + ts.tv_nsec / 1e9;
}

static void watch(Display *d, Window w)
{
    for (int i = 0; i < nknown; i++)
        if (known[i] == w)
            return;
    if (nknown < MAXW)
        known[nknown++] = w;
    XSelectInput(d, w, PropertyChangeMask | StructureNotifyMask);
}

/* Return the first known window that meets the condition, or 0. */
static Window check(Display *d, const char *title)
{
    for (int i = 0; i < nknown; i++)
        if (title_is(d, known[i], title) && viewable(d, known[i]))
            return known[i];
    return 0;
}

int main(int argc, char **argv)
{
    if (argc != 3) {
        fprintf(stderr, "usage: %s TITLE TIMEOUT_SECONDS\n", argv[0]);
        return 2;
    }
    const char *title = argv[1];
    double timeout = atof(argv[2]);
    Display *d = XOpenDisplay(NULL);
    if (!d) {
        fprintf(stderr, "xwatch: cannot open display\n");
        return 2;
    }
    XSetErrorHandler(swallow); /* windows may vanish between event and query */
    xwindow_init(d);
    Window root = DefaultRootWindow(d);
    XSelectInput(d, root, SubstructureNotifyMask);
    XSync(d, False);

    /* Windows that exist already are ignored on purpose: only a window
     * created after "ready" (by the program just started) can match, so a
     * window of an earlier run that is still being torn down cannot. */
    printf("ready\n");
    fflush(stdout);

    double end = mono() + timeout;
    int fd = ConnectionNumber(d);
    struct timespec seen;
    clock_gettime(CLOCK_REALTIME, &seen);
    Window hit = 0;
    while (!hit) {
        while (!hit && XPending(d)) {
            XEvent ev;
            XNextEvent(d, &ev);
            clock_gettime(CLOCK_REALTIME, &seen); /* before the round-trips */
            switch (ev.type) {
            case CreateNotify:
                if (ev.xcreatewindow.parent == root)
                    watch(d, ev.xcreatewindow.window);
                /* fall through: the title may already be there */
                /* FALLTHROUGH */
            case MapNotify:
            case ReparentNotify:
            case PropertyNotify:
            case ConfigureNotify:
                hit = check(d, title);
                break;
            default:
                break;
            }
        }
        if (hit)
            break;
        double left = end - mono();
        if (left <= 0) {
            printf("timeout\n");
            fflush(stdout);
            XCloseDisplay(d);
            return 1;
        }
        fd_set rf;
        FD_ZERO(&rf);
        FD_SET(fd, &rf);
        struct timeval tv = {(time_t)left, (suseconds_t)((left - (long)left) * 1e6)};
        if (select(fd + 1, &rf, NULL, NULL, &tv) < 0 && errno != EINTR) {
            perror("xwatch: select");
            return 2;
        }
    }
    printf("mapped 0x%lx %lld.%06ld\n", (unsigned long)hit, (long long)seen.tv_sec, seen.tv_nsec / 1000);
    fflush(stdout);
    XCloseDisplay(d);
    return 0;
}
