// SPDX-FileCopyrightText: 2026 Quillmere
//
// SPDX-License-Identifier: MIT

/* Starts a program on the current X display and waits, from outside it, until its first
 * top-level window is mapped and the program has drawn into it; then prints the time that took
 * and the program's peak resident memory, and ends the program.
 *
 * A window is watched from the moment the server reports its creation: a DAMAGE object on it
 * reports the first drawing the client does. Qt creates its windows without a background, so the
 * server itself paints nothing on mapping, and the first damage on a mapped window is the
 * program's own first frame arriving at the server.
 *
 * Usage: startwait SETTLE_MS PROGRAM [ARGS...]
 * Output: one line "startup_ms=<ms> hwm_kb=<kB>"; the memory is read SETTLE_MS after the frame,
 * so that work a program defers until just after its first paint is counted too. */

#define _POSIX_C_SOURCE 200809L

#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <poll.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

enum
{
    MaxWindows = 256
};

static double now_ms(void)
{
    struct timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

static long peak_rss_kb(pid_t pid)
{
    char path[64], line[256];
    snprintf(path, sizeof path, "/proc/%d/status", (int)pid);
    FILE *f = fopen(path, "r");
    if (!f)
        return -1;
    long kb = -1;
    while (fgets(line, sizeof line, f))
        if (strncmp(line, "VmHWM:", 6) == 0)
            kb = strtol(line + 6, NULL, 10);
    fclose(f);
    return kb;
}

static void stop_child(pid_t pid)
{
    kill(pid, SIGTERM);
    waitpid(pid, NULL, 0);
}

int main(int argc, char **argv)
{
    if (argc < 3) {
        fprintf(stderr, "usage: %s SETTLE_MS PROGRAM [ARGS...]\n", argv[0]);
        return 2;
    }
    const long settle_ms = strtol(argv[1], NULL, 10);

    xcb_connection_t *c = xcb_connect(NULL, NULL);
    if (xcb_connection_has_error(c)) {
        fprintf(stderr, "startwait: cannot open the display\n");
        return 2;
    }
    const xcb_query_extension_reply_t *ext = xcb_get_extension_data(c, &xcb_damage_id);
    if (!ext || !ext->present) {
        fprintf(stderr, "startwait: the X server has no DAMAGE extension\n");
        return 2;
    }
    free(xcb_damage_query_version_reply(c, xcb_damage_query_version(c, 1, 1), NULL));
    const uint8_t damage_event = ext->first_event + XCB_DAMAGE_NOTIFY;

    xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(c, root, XCB_CW_EVENT_MASK, &mask);
    /* The selection is in force before the program starts. */
    free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), NULL));

    xcb_window_t mapped[MaxWindows];
    int mapped_count = 0;

    const double start = now_ms();
    const pid_t pid = fork();
    if (pid < 0)
        return 2;
    if (pid == 0) {
        execvp(argv[2], argv + 2);
        perror("startwait: exec");
        _exit(127);
    }

    double painted = -1;
    struct pollfd pfd = {xcb_get_file_descriptor(c), POLLIN, 0};
    while (painted < 0) {
        xcb_generic_event_t *ev = xcb_poll_for_event(c);
        if (!ev) {
            if (xcb_connection_has_error(c) || now_ms() - start > 30000 ||
                waitpid(pid, NULL, WNOHANG) == pid) {
                fprintf(stderr, "startwait: no painted window from %s\n", argv[2]);
                stop_child(pid);
                return 1;
            }
            poll(&pfd, 1, 100);
            continue;
        }
        const uint8_t type = ev->response_type & 0x7f;
        if (type == XCB_CREATE_NOTIFY) {
            const xcb_create_notify_event_t *cn = (const xcb_create_notify_event_t *)ev;
            if (cn->parent == root) {
                xcb_damage_create(c, xcb_generate_id(c), cn->window,
                                  XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
                xcb_flush(c);
            }
        } else if (type == XCB_MAP_NOTIFY) {
            const xcb_map_notify_event_t *mn = (const xcb_map_notify_event_t *)ev;
            if (mn->event == root && mapped_count < MaxWindows)
                mapped[mapped_count++] = mn->window;
        } else if (type == damage_event) {
            const xcb_damage_notify_event_t *dn = (const xcb_damage_notify_event_t *)ev;
            for (int i = 0; i < mapped_count; ++i)
                if (mapped[i] == dn->drawable)
                    painted = now_ms();
        }
        free(ev);
    }

    if (settle_ms > 0) {
        struct timespec pause = {settle_ms / 1000, (settle_ms % 1000) * 1000000L};
        nanosleep(&pause, NULL);
    }
    const long hwm = peak_rss_kb(pid);
    stop_child(pid);
    xcb_disconnect(c);
    printf("startup_ms=%.2f hwm_kb=%ld\n", painted - start, hwm);
    return 0;
}
