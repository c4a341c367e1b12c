/* session-watch: follows, without polling, what a session window shows and when it shows it.
 *
 *   session-watch PID WINDOW_TITLE BOX_TITLE TIMEOUT_SECONDS
 *
 * PID is the program's process; its processor time is read at each reported moment. Prints
 * "ready" once it listens (the caller acts only after that, so no event is missed), then one line
 * per happening:
 *
 *   window 0xID T                       the session window: the first top-level created after
 *                                       "ready" whose title is WINDOW_TITLE, now viewable
 *   change T HASH X Y W H CPU SW        what the session window shows has changed
 *   box 0xID T CPU SW                   a new top-level titled BOX_TITLE is viewable (the question)
 *   timeout                             TIMEOUT_SECONDS passed (then it exits)
 *
 * T is CLOCK_REALTIME (the clock of bash's $EPOCHREALTIME) as seconds.microseconds, taken when
 * the first X event of the happening was read. CPU is the sum of the run time of the program's
 * threads in ns (/proc/PID/task/N/schedstat), SW the sum of their context switches (each one a
 * wake-up or a preemption), both read at T; threads that have ended count with their last reading.
 *
 * How a change is seen: an X Damage object on every new top-level reports each drawing into it.
 * The first report of a burst stamps T; once no drawing has come for SETTLE_MS the window's image
 * is read once (XGetImage) and the part that is not black (its bounding box X Y W H) is hashed. A
 * line is printed only when that hash differs from the last one: a repaint of the same picture is
 * not a change, and a picture drawn in several pieces is one change. Nothing runs between drawings:
 * while the program waits, this process sleeps in select().
 *
 * Build: cc -O2 -o session-watch session-watch.c -lX11 -lXdamage -lXfixes
 */
#define _DEFAULT_SOURCE
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>
#include <dirent.h>
#include <errno.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/select.h>
#include <time.h>

#include "xwindow.h"

#define MAXW 4096
#define SETTLE_MS 15

struct tracked {
    Window w;
    Damage damage;
    int reported; /* as the session window or as a box */
    /* Its first drawing, kept until it is known whether it is the session window. */
    int drawn;
    struct timespec drawn_t;
    unsigned long long drawn_cpu, drawn_sw;
    double drawn_last;
};

static struct tracked known[MAXW];
static int nknown;
static int damage_event, damage_error;
static const char *pid_text;

static int swallow(Display *d, XErrorEvent *e)
{
    (void)d;
    (void)e;
    return 0; /* windows may vanish between an event and a query */
}

static double mono(void)
{
    struct timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return (double)ts.tv_sec + (double)ts.tv_nsec / 1e9;
}

static struct timespec realtime(void)
{
    struct timespec ts;
    clock_gettime(CLOCK_REALTIME, &ts);
    return ts;
}

/* The program's run time (ns) and context switches, summed over its threads. A thread that has
 * ended (Qt's pooled threads end after 30 s without work) keeps counting with what it had used
 * when it was last read, so the sums never go back. */
#define MAXT 1024
static struct {
    long tid;
    unsigned long long ns, sw;
} threads[MAXT];
static int nthreads;

static void program_cpu(unsigned long long *ns, unsigned long long *switches)
{
    char path[512], line[256];
    snprintf(path, sizeof path, "/proc/%s/task", pid_text);
    DIR *dir = opendir(path);
    struct dirent *e;
    while (dir && (e = readdir(dir))) {
        if (e->d_name[0] == '.')
            continue;
        unsigned long long run = 0, sw = 0, n;
        snprintf(path, sizeof path, "/proc/%s/task/%s/schedstat", pid_text, e->d_name);
        FILE *f = fopen(path, "r");
        if (!f)
            continue; /* it has just ended */
        int ok = fscanf(f, "%llu", &run) == 1;
        fclose(f);
        snprintf(path, sizeof path, "/proc/%s/task/%s/status", pid_text, e->d_name);
        f = fopen(path, "r");
        if (!f || !ok) {
            if (f)
                fclose(f);
            continue;
        }
        while (fgets(line, sizeof line, f))
            if (sscanf(line, "voluntary_ctxt_switches: %llu", &n) == 1 ||
                sscanf(line, "nonvoluntary_ctxt_switches: %llu", &n) == 1)
                sw += n;
        fclose(f);
        long tid = atol(e->d_name);
        int i = 0;
        while (i < nthreads && threads[i].tid != tid)
            i++;
        if (i == nthreads) {
            if (nthreads == MAXT)
                continue;
            nthreads++;
            threads[i].tid = tid;
        }
        threads[i].ns = run;
        threads[i].sw = sw;
    }
    if (dir)
        closedir(dir);
    *ns = 0;
    *switches = 0;
    for (int i = 0; i < nthreads; i++) {
        *ns += threads[i].ns;
        *switches += threads[i].sw;
    }
}

static struct tracked *find(Window w)
{
    for (int i = 0; i < nknown; i++)
        if (known[i].w == w)
            return &known[i];
    return NULL;
}

static void track(Display *d, Window w)
{
    if (find(w) || nknown >= MAXW)
        return;
    struct tracked *t = &known[nknown++];
    t->w = w;
    t->reported = 0;
    t->drawn = 0;
    XSelectInput(d, w, PropertyChangeMask | StructureNotifyMask);
    /* At creation, before the program can draw into it: no first picture is missed. */
    t->damage = XDamageCreate(d, w, XDamageReportNonEmpty);
}

/* The colour of one pixel, straight from the buffer in the usual 32-bit layout. */
static unsigned long pixel(XImage *img, int x, int y)
{
    if (img->bits_per_pixel == 32) {
        uint32_t v;
        memcpy(&v, img->data + (size_t)y * (size_t)img->bytes_per_line + (size_t)x * 4, 4);
        return v & 0xFFFFFFu;
    }
    return XGetPixel(img, x, y) & 0xFFFFFFul;
}

/* FNV-1a over the bounding box of the pixels that are not black, and that box. */
static int snapshot(Display *d, Window w, uint64_t *hash, int box[4])
{
    XWindowAttributes wa;
    if (!XGetWindowAttributes(d, w, &wa) || wa.map_state != IsViewable)
        return 0;
    XImage *img = XGetImage(d, w, 0, 0, (unsigned)wa.width, (unsigned)wa.height, AllPlanes, ZPixmap);
    if (!img)
        return 0;
    int x0 = wa.width, y0 = wa.height, x1 = -1, y1 = -1;
    for (int y = 0; y < wa.height; y++)
        for (int x = 0; x < wa.width; x++)
            if (pixel(img, x, y)) {
                if (x < x0)
                    x0 = x;
                if (x > x1)
                    x1 = x;
                if (y < y0)
                    y0 = y;
                if (y > y1)
                    y1 = y;
            }
    uint64_t h = 1469598103934665603ull;
    if (x1 >= 0) {
        for (int y = y0; y <= y1; y++)
            for (int x = x0; x <= x1; x++) {
                const unsigned long p = pixel(img, x, y);
                for (int k = 0; k < 3; k++) {
                    h ^= (p >> (8 * k)) & 0xFF;
                    h *= 1099511628211ull;
                }
            }
    } else {
        x0 = y0 = 0;
        x1 = y1 = -1;
    }
    XDestroyImage(img);
    *hash = h;
    box[0] = x0;
    box[1] = y0;
    box[2] = x1 - x0 + 1;
    box[3] = y1 - y0 + 1;
    return 1;
}

int main(int argc, char **argv)
{
    if (argc != 5) {
        fprintf(stderr, "usage: %s PID WINDOW_TITLE BOX_TITLE TIMEOUT_SECONDS\n", argv[0]);
        return 2;
    }
    pid_text = argv[1];
    const char *title = argv[2], *box_title = argv[3];
    double end = mono() + atof(argv[4]);

    Display *d = XOpenDisplay(NULL);
    if (!d) {
        fprintf(stderr, "session-watch: cannot open display\n");
        return 2;
    }
    if (!XDamageQueryExtension(d, &damage_event, &damage_error)) {
        fprintf(stderr, "session-watch: the X server has no DAMAGE extension\n");
        return 2;
    }
    XSetErrorHandler(swallow);
    xwindow_init(d);
    Window root = DefaultRootWindow(d);
    XSelectInput(d, root, SubstructureNotifyMask);
    XSync(d, False);
    unsigned long long start_cpu, start_sw;
    program_cpu(&start_cpu, &start_sw); /* knows the threads that exist now */
    printf("ready\n");
    fflush(stdout);

    Window session = 0;
    int pending = 0;                  /* a burst of drawing into the session window is under way */
    struct timespec burst_t = {0, 0}; /* its first event */
    unsigned long long burst_cpu = 0, burst_sw = 0;
    double last_damage = 0;
    uint64_t shown = 0;
    int have_shown = 0;
    int fd = ConnectionNumber(d);

    for (;;) {
        while (XPending(d)) {
            XEvent ev;
            XNextEvent(d, &ev);
            struct timespec t = realtime();
            if (ev.type == damage_event + XDamageNotify) {
                const XDamageNotifyEvent *de = (const XDamageNotifyEvent *)&ev;
                XDamageSubtract(d, de->damage, None, None);
                if (session && de->drawable == session) {
                    if (!pending) {
                        pending = 1;
                        burst_t = t;
                        program_cpu(&burst_cpu, &burst_sw);
                    }
                    last_damage = mono();
                } else if (!session) {
                    struct tracked *k = find(de->drawable);
                    if (k && !k->drawn) {
                        k->drawn = 1;
                        k->drawn_t = t;
                        program_cpu(&k->drawn_cpu, &k->drawn_sw);
                    }
                    if (k)
                        k->drawn_last = mono();
                }
                continue;
            }
            switch (ev.type) {
            case CreateNotify:
                if (ev.xcreatewindow.parent == root)
                    track(d, ev.xcreatewindow.window);
                break;
            case MapNotify:
            case ReparentNotify:
            case PropertyNotify:
            case ConfigureNotify:
                break;
            default:
                continue;
            }
            /* Titles can come after the map, and a window manager reparents: look again. */
            for (int i = 0; i < nknown; i++) {
                struct tracked *k = &known[i];
                if (k->reported || !viewable(d, k->w))
                    continue;
                if (!session && title_is(d, k->w, title)) {
                    k->reported = 1;
                    session = k->w;
                    printf("window 0x%lx %lld.%06ld\n", (unsigned long)k->w, (long long)t.tv_sec, t.tv_nsec / 1000);
                    /* It may have drawn before its title and map were seen: that was its first change. */
                    if (k->drawn) {
                        pending = 1;
                        burst_t = k->drawn_t;
                        burst_cpu = k->drawn_cpu;
                        burst_sw = k->drawn_sw;
                        last_damage = k->drawn_last;
                    }
                } else if (title_is(d, k->w, box_title)) {
                    unsigned long long cpu, sw;
                    k->reported = 1;
                    program_cpu(&cpu, &sw);
                    printf("box 0x%lx %lld.%06ld %llu %llu\n", (unsigned long)k->w, (long long)t.tv_sec,
                           t.tv_nsec / 1000, cpu, sw);
                }
            }
            fflush(stdout);
        }

        double now = mono();
        if (pending && now - last_damage >= SETTLE_MS / 1000.0) {
            uint64_t h;
            int b[4];
            pending = 0;
            if (snapshot(d, session, &h, b) && (!have_shown || h != shown)) {
                have_shown = 1;
                shown = h;
                printf("change %lld.%06ld %016llx %d %d %d %d %llu %llu\n", (long long)burst_t.tv_sec,
                       burst_t.tv_nsec / 1000, (unsigned long long)h, b[0], b[1], b[2], b[3], burst_cpu, burst_sw);
                fflush(stdout);
            }
            continue;
        }
        double left = end - now;
        if (left <= 0) {
            printf("timeout\n");
            fflush(stdout);
            XCloseDisplay(d);
            return 1;
        }
        if (pending) {
            double settle = SETTLE_MS / 1000.0 - (now - last_damage);
            if (settle < left)
                left = settle > 0 ? settle : 0;
        }
        fd_set rf;
        FD_ZERO(&rf);
        FD_SET(fd, &rf);
        struct timeval tv = {(time_t)left, (suseconds_t)((left - (double)(long)left) * 1e6)};
        if (select(fd + 1, &rf, NULL, NULL, &tv) < 0 && errno != EINTR) {
            perror("session-watch: select");
            return 2;
        }
    }
}
