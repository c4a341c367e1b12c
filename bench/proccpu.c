/* proccpu PID...: the CPU time each process has used, in ns, one line each (empty when it is gone).
 * Read from the process's POSIX CPU clock, which counts every thread, ended ones too: a thread that
 * did its work and ended before the moment of reading still counts. The sum over /proc/PID/task
 * would forget it. */
#define _POSIX_C_SOURCE 200809L
#include <stdio.h>
#include <stdlib.h>
#include <sys/types.h>
#include <time.h>

int main(int argc, char **argv)
{
    for (int i = 1; i < argc; ++i) {
        clockid_t clock;
        struct timespec ts;
        const pid_t pid = (pid_t)strtol(argv[i], NULL, 10);
        if (pid <= 0 || clock_getcpuclockid(pid, &clock) != 0 || clock_gettime(clock, &ts) != 0) {
            printf("\n");
            continue;
        }
        printf("%lld\n", (long long)ts.tv_sec * 1000000000LL + ts.tv_nsec);
    }
    return 0;
}
