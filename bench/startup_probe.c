/* Starts one program on the X display in DISPLAY and measures its start-up by events, without
 * polling: the time until its top-level window is mapped and first drawn into, the client's CPU
 * time at that moment, and its memory one second later.
 *
 *     startup_probe PROGRAM [ARGUMENT...]
 *
 * Prints one line of "name=value" fields:
 *     map_ms     wall time from the start of the program to the MapNotify of its window
 *     damage_ms  wall time to the first damage of that window after it was mapped
 *     cpu_ms     the client's user and system time at the first damage, from the scheduler's
 *                per-thread run times (/proc/PID/task/TID/schedstat, nanoseconds)
 *     tick_ms    the same from /proc/PID/stat (utime + stime, whole clock ticks)
 *     rss_kib, pss_kib   from /proc/PID/smaps_rollup one second after the first damage
 * and exits 0; exits 1 when the program ends or shows nothing within 20 seconds.
 *
 * The display must hold no other client that maps windows: every top-level window created
 * after the start is taken to be the program's. With no window manager the program's windows
 * are children of the root window, which is where the probe looks. The client is stopped
 * while its CPU time is read, so the figure is the time at that event and not a little later.
 * A window with a background colour (xcalc's) is first damaged by the server's own fill as it
 * maps; a Qt window has no background and is first damaged by the client's first paint.
 */
#define _GNU_SOURCE
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>

#include <dirent.h>
#include <errno.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/pidfd.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

extern char **environ;

enum {
    MAX_WINDOWS = 64,
    TIMEOUT_MS = 20000
};

static double now_ms(void)
{
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

/* The sum of the run times of the process's threads, in milliseconds. */
static double scheduler_cpu_ms(pid_t pid)
{
    char path[64];
    snprintf(path, sizeof path, "/proc/%d/task", (int)pid);
    DIR *tasks = opendir(path);
    if (!tasks)
        return -1;
    double total_ns = 0;
    struct dirent *task;
    while ((task = readdir(tasks))) {
        if (task->d_name[0] == '.')
            continue;
        char file[sizeof path + sizeof task->d_name + 16];
        snprintf(file, sizeof file, "%s/%s/schedstat", path, task->d_name);
        FILE *in = fopen(file, "r");
        unsigned long long run_ns;
        if (in && fscanf(in, "%llu", &run_ns) == 1)
            total_ns += (double)run_ns;
        if (in)
            fclose(in);
    }
    closedir(tasks);
    return total_ns / 1e6;
}

/* utime + stime of the whole process from /proc/PID/stat, in milliseconds. */
static double tick_cpu_ms(pid_t pid)
{
    char path[64], text[4096];
    snprintf(path, sizeof path, "/proc/%d/stat", (int)pid);
    FILE *in = fopen(path, "r");
    if (!in)
        return -1;
    size_t length = fread(text, 1, sizeof text - 1, in);
    fclose(in);
    text[length] = '\0';
    /* The command name may hold spaces and parentheses: the fields start after the last ')'. */
    char *field = strrchr(text, ')');
    if (!field)
        return -1;
    unsigned long long utime = 0, stime = 0;
    /* After ')': state (field 3) ... utime is field 14, stime field 15. */
    if (sscanf(field + 2, "%*c %*d %*d %*d %*d %*d %*u %*u %*u %*u %*u %llu %llu", &utime,
               &stime) != 2)
        return -1;
    return (double)(utime + stime) * 1e3 / (double)sysconf(_SC_CLK_TCK);
}

/* One field ("Rss:", "Pss:") of /proc/PID/smaps_rollup, in KiB. */
static long rollup_kib(pid_t pid, const char *name)
{
    char path[64], line[256];
    snprintf(path, sizeof path, "/proc/%d/smaps_rollup", (int)pid);
    FILE *in = fopen(path, "r");
    if (!in)
        return -1;
    long value = -1;
    size_t length = strlen(name);
    while (fgets(line, sizeof line, in))
        if (strncmp(line, name, length) == 0) {
            value = strtol(line + length, NULL, 10);
            break;
        }
    fclose(in);
    return value;
}

static int ignore_x_errors(Display *display, XErrorEvent *error)
{
    /* A window may be gone before its damage object is made; that window is not ours to watch. */
    (void)display;
    (void)error;
    return 0;
}

static void end_program(pid_t pid)
{
    kill(pid, SIGTERM);
    waitpid(pid, NULL, 0);
}

int main(int argc, char *argv[])
{
    if (argc < 2) {
        fprintf(stderr, "usage: startup_probe PROGRAM [ARGUMENT...]\n");
        return 2;
    }
    Display *display = XOpenDisplay(NULL);
    if (!display) {
        fprintf(stderr, "startup_probe: cannot open the display\n");
        return 2;
    }
    int damage_event, damage_error;
    if (!XDamageQueryExtension(display, &damage_event, &damage_error)) {
        fprintf(stderr, "startup_probe: the X server has no DAMAGE extension\n");
        return 2;
    }
    XSetErrorHandler(ignore_x_errors);
    Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, False);

    const double start = now_ms();
    pid_t pid;
    if (posix_spawnp(&pid, argv[1], NULL, NULL, argv + 1, environ) != 0) {
        fprintf(stderr, "startup_probe: cannot start %s: %s\n", argv[1], strerror(errno));
        return 1;
    }
    int exited = pidfd_open(pid, 0);

    /* A damage object for every top-level window as it is created, so that no drawing between
     * the map and the probe's request can be missed. */
    Damage damages[MAX_WINDOWS];
    int window_count = 0;
    Window mapped = None;
    double map_ms = -1;
    for (;;) {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == CreateNotify && event.xcreatewindow.parent == root &&
                window_count < MAX_WINDOWS) {
                damages[window_count++] =
                    XDamageCreate(display, event.xcreatewindow.window, XDamageReportNonEmpty);
            } else if (event.type == MapNotify && event.xmap.event == root && mapped == None &&
                       !event.xmap.override_redirect) {
                mapped = event.xmap.window;
                map_ms = now_ms() - start;
            } else if (event.type == damage_event + XDamageNotify && mapped != None &&
                       ((XDamageNotifyEvent *)&event)->drawable == mapped) {
                kill(pid, SIGSTOP);
                const double damage_ms = now_ms() - start;
                const double cpu_ms = scheduler_cpu_ms(pid), tick_ms = tick_cpu_ms(pid);
                kill(pid, SIGCONT);
                for (int i = 0; i < window_count; ++i)
                    XDamageDestroy(display, damages[i]);
                XSync(display, False);
                sleep(1);
                printf("map_ms=%.2f damage_ms=%.2f cpu_ms=%.2f tick_ms=%.0f rss_kib=%ld "
                       "pss_kib=%ld\n",
                       map_ms, damage_ms, cpu_ms, tick_ms, rollup_kib(pid, "Rss:"),
                       rollup_kib(pid, "Pss:"));
                end_program(pid);
                return 0;
            }
        }
        struct pollfd waits[2] = {{ConnectionNumber(display), POLLIN, 0}, {exited, POLLIN, 0}};
        const int remaining = (int)(TIMEOUT_MS - (now_ms() - start));
        if (remaining <= 0 || poll(waits, 2, remaining) <= 0 || (waits[1].revents & POLLIN)) {
            fprintf(stderr, "startup_probe: %s %s\n", argv[1],
                    waits[1].revents & POLLIN ? "ended before it showed a window"
                                              : "showed no window in time");
            end_program(pid);
            return 1;
        }
    }
}
