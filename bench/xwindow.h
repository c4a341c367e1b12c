/* Window look-ups shared by the bench's X watchers. */
#ifndef KAVORA_BENCH_XWINDOW_H
#define KAVORA_BENCH_XWINDOW_H

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <string.h>

/* _NET_WM_NAME and UTF8_STRING, interned once by xwindow_init. */
static Atom a_net_wm_name, a_utf8;

static void xwindow_init(Display *d)
{
    a_net_wm_name = XInternAtom(d, "_NET_WM_NAME", False);
    a_utf8 = XInternAtom(d, "UTF8_STRING", False);
}

/* Whether the window's title, as _NET_WM_NAME or else WM_NAME, is exactly `title`. */
static int title_is(Display *d, Window w, const char *title)
{
    Atom type;
    int fmt, hit = 0;
    unsigned long n, after;
    unsigned char *p = NULL;
    size_t len = strlen(title);
    if (XGetWindowProperty(d, w, a_net_wm_name, 0, 4096, False, a_utf8, &type, &fmt, &n, &after, &p) == Success && p) {
        hit = fmt == 8 && len == n && memcmp(p, title, n) == 0;
        XFree(p);
        if (hit)
            return 1;
    }
    p = NULL;
    if (XGetWindowProperty(d, w, XA_WM_NAME, 0, 4096, False, AnyPropertyType, &type, &fmt, &n, &after, &p) == Success &&
        p) {
        hit = fmt == 8 && len == n && memcmp(p, title, n) == 0;
        XFree(p);
    }
    return hit;
}

static int viewable(Display *d, Window w)
{
    XWindowAttributes wa;
    return XGetWindowAttributes(d, w, &wa) && wa.map_state == IsViewable;
}

#endif
