/* pairci -- the ratio of paired runs with a bootstrap interval.
 *
 * usage: pairci [-b RESAMPLES] [-s SEED] [-l LEVEL] < PAIRS
 *   PAIRS: one pair a line, "A B" (a program's figure and the floor's figure of the run beside it)
 *   -b  bootstrap resamples (default 10000)
 *   -s  seed of the resampling (default 1): the same pairs and seed give the same interval
 *   -l  confidence level (default 0.95)
 * prints: n median lo hi min max -- the median of the pair ratios A/B, the percentile bootstrap
 * interval of that median (pairs drawn with replacement), and the smallest and largest pair ratio.
 *
 * The median of the pair ratios, not the ratio of the two medians: a start slowed by other work
 * slows the floor started next to it as well, and the median keeps one very late pair from
 * moving the figure. The generator is written here so the interval does not depend on the C
 * library's or awk's rand().
 */
#include <errno.h>
#include <math.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

static uint64_t rng_state;

/* splitmix64: small, fast and fully defined by its seed. */
static uint64_t next_random(void)
{
    uint64_t z = (rng_state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

/* An index below n, each equally likely (draws past the last whole multiple of n are redrawn). */
static size_t random_index(size_t n)
{
    uint64_t limit = UINT64_MAX - UINT64_MAX % n, x;
    do
        x = next_random();
    while (x >= limit);
    return (size_t)(x % n);
}

static int by_value(const void *a, const void *b)
{
    double x = *(const double *)a, y = *(const double *)b;
    return (x > y) - (x < y);
}

/* Median of v[0..n-1]; sorts v. */
static double median(double *v, size_t n)
{
    qsort(v, n, sizeof *v, by_value);
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

/* Quantile p of the sorted v[0..n-1], linear between neighbours. */
static double quantile(const double *v, size_t n, double p)
{
    double h = p * (double)(n - 1);
    size_t i = (size_t)floor(h);
    if (i + 1 >= n)
        return v[n - 1];
    return v[i] + (h - (double)i) * (v[i + 1] - v[i]);
}

static int number_arg(const char *s, double *out)
{
    char *end;
    errno = 0;
    *out = strtod(s, &end);
    return errno == 0 && end != s && *end == '\0';
}

int main(int argc, char **argv)
{
    double resamples = 10000, seed = 1, level = 0.95;
    for (int i = 1; i < argc; i += 2) {
        double *target = !strcmp(argv[i], "-b") ? &resamples
                       : !strcmp(argv[i], "-s") ? &seed
                       : !strcmp(argv[i], "-l") ? &level : NULL;
        if (!target || i + 1 >= argc || !number_arg(argv[i + 1], target)) {
            fprintf(stderr, "usage: pairci [-b RESAMPLES] [-s SEED] [-l LEVEL] < PAIRS\n");
            return 2;
        }
    }
    if (resamples < 1 || resamples > 1e8 || seed < 0 || !(level > 0 && level < 1)) {
        fprintf(stderr, "pairci: bad -b, -s or -l\n");
        return 2;
    }

    size_t n = 0, cap = 64;
    double *ratio = malloc(cap * sizeof *ratio);
    char line[256];
    if (!ratio) {
        fprintf(stderr, "pairci: out of memory\n");
        return 1;
    }
    for (unsigned long line_no = 1; fgets(line, sizeof line, stdin); line_no++) {
        double a, b;
        char extra;
        if (strspn(line, " \t\r\n") == strlen(line))
            continue;
        if (sscanf(line, "%lf %lf %c", &a, &b, &extra) != 2 || !isfinite(a) || !isfinite(b) || b <= 0 || a < 0) {
            fprintf(stderr, "pairci: line %lu is not a pair \"A B\" with B > 0: %s", line_no, line);
            return 2;
        }
        if (n == cap) {
            double *grown = realloc(ratio, (cap *= 2) * sizeof *ratio);
            if (!grown) {
                fprintf(stderr, "pairci: out of memory\n");
                return 1;
            }
            ratio = grown;
        }
        ratio[n++] = a / b;
    }
    if (n == 0) {
        fprintf(stderr, "pairci: no pairs\n");
        return 2;
    }

    size_t count = (size_t)resamples;
    double *sample = malloc(n * sizeof *sample);
    double *stat = malloc(count * sizeof *stat);
    if (!sample || !stat) {
        fprintf(stderr, "pairci: out of memory\n");
        return 1;
    }
    rng_state = (uint64_t)seed;
    for (size_t r = 0; r < count; r++) {
        for (size_t i = 0; i < n; i++)
            sample[i] = ratio[random_index(n)];
        stat[r] = median(sample, n);
    }
    qsort(stat, count, sizeof *stat, by_value);
    double mid = median(ratio, n); /* sorts ratio: min and max are its ends */
    printf("%zu %.4f %.4f %.4f %.4f %.4f\n", n, mid, quantile(stat, count, (1 - level) / 2),
           quantile(stat, count, (1 + level) / 2), ratio[0], ratio[n - 1]);
    free(stat);
    free(sample);
    free(ratio);
    return 0;
}
