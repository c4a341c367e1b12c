/*
 * Searches round keep and cut discs whose crescent, rendered by solidFill, measures exactly as the
 * figure tables it, then pulls them back as close to the starting discs as that allows. The six
 * disc numbers travel as Params; withParams turns them into a figure, misfit counts how many
 * pixels its measurements are off, and holdsWithSlack demands zero misfit even after each number
 * is nudged by kSlack. fitCrescent first wanders at random until that holds, then shrinks the
 * distance to the start. scaledCrescent supplies starting discs for smaller crescents.
 */
#include "CrescentFit.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <random>

namespace kavora::symbols {

namespace {

// keep centre x, y, radius; cut centre x, y, radius
using Params = std::array<double, 6>;

// How far every parameter may move without changing a solid pixel.
constexpr double kSlack = 0.03;

Figure withParams(Figure figure, const Params &p)
{
    // Each radius fills both rx and ry, so the discs stay round.
    figure.discs = {{p[0], p[1], p[2], p[2]}, {p[3], p[4], p[5], p[5]}};
    return figure;
}

Params paramsOf(const CrescentDiscs &d)
{
    return {d.keep.cx, d.keep.cy, d.keep.rx, d.cut.cx, d.cut.cy, d.cut.rx};
}

// How many pixels the measured numbers are off in total.
int misfit(const Figure &figure, const Figure *inner)
{
    const Picture solid = solidFill(figure, inner);
    const Measured m = measure(solid, Region::Outer);
    // With no solid pixels at all, 1000 outweighs any ordinary miss, so any fill beats none.
    if (!m.extent)
        return 1000;
    const Extent &e = *m.extent;
    const Extent &t = figure.solid;
    int off = std::abs(e.x0 - t.x0) + std::abs(e.x1 - t.x1) + std::abs(e.y0 - t.y0) + std::abs(e.y1 - t.y1);
    if (figure.leftTipY >= 0)
        off += std::abs(m.leftTipY - figure.leftTipY);
    if (figure.rightTipY >= 0)
        off += std::abs(m.rightTipY - figure.rightTipY);
    if (figure.columnX >= 0) {
        const auto column = solidColumn(solid, Region::Outer, figure.columnX);
        // A column that is empty or split into several runs costs a flat 100.
        off += column ? std::abs(column->first - figure.columnY0) + std::abs(column->second - figure.columnY1) : 100;
    }
    return off;
}

bool holdsWithSlack(const Figure &figure, const Figure *inner, const Params &p)
{
    if (misfit(withParams(figure, p), inner) != 0)
        return false;
    // Each check costs up to thirteen misfit renders: the point itself, then each of the six
    // numbers moved both ways.
    for (std::size_t k = 0; k < p.size(); ++k) {
        for (double step : {-kSlack, kSlack}) {
            Params q = p;
            q[k] += step;
            if (misfit(withParams(figure, q), inner) != 0)
                return false;
        }
    }
    return true;
}

double distance2(const Params &a, const Params &b)
{
    double sum = 0;
    for (std::size_t k = 0; k < a.size(); ++k)
        sum += (a[k] - b[k]) * (a[k] - b[k]);
    return sum;
}

} // namespace

std::optional<CrescentDiscs> fitCrescent(const Figure &figure, const CrescentDiscs &start, const Figure *inner)
{
    const Params origin = paramsOf(start);
    // Step sizes follow the keep radius relative to 50: a start radius of 49.942 gives about 1.0,
    // one of 24.037 about 0.48.
    const double scale = origin[2] / 50.0;
    // The fixed seed makes every run give the same discs.
    std::mt19937 random(7);
    std::uniform_real_distribution<double> jitter(-1.0, 1.0);
    std::uniform_int_distribution<std::size_t> anyParam(0, origin.size() - 1);

    // Wander (accepting no worse) until every number holds with slack.
    Params p = origin;
    int off = misfit(withParams(figure, p), inner);
    for (int i = 0; i < 50000 && !(off == 0 && holdsWithSlack(figure, inner, p)); ++i) {
        Params q = p;
        // Odd iterations jitter two picks, even ones one.
        for (int n = 0; n <= i % 2; ++n)
            q[anyParam(random)] += jitter(random) * 0.3 * scale;
        const int qOff = misfit(withParams(figure, q), inner);
        // Accepting equal misfit lets the walk drift across flat stretches.
        if (qOff <= off) {
            p = q;
            off = qOff;
        }
    }
    // The wander can run out of iterations without slack holding.
    if (!holdsWithSlack(figure, inner, p))
        return std::nullopt;

    // Then pull back towards the start, first one parameter at a time, then at random.
    for (double step : {1.0, 0.5, 0.25, 0.1, 0.05, 0.02, 0.01}) {
        for (bool moved = true; moved;) {
            moved = false;
            for (std::size_t k = 0; k < p.size(); ++k) {
                const double gap = origin[k] - p[k];
                if (gap == 0)
                    continue;
                Params q = p;
                // A step never overshoots the start: a gap of 0.3 with step 1.0 and scale 1 moves
                // exactly 0.3.
                q[k] += std::copysign(std::min(step * scale, std::abs(gap)), gap);
                if (holdsWithSlack(figure, inner, q)) {
                    p = q;
                    moved = true;
                }
            }
        }
    }
    for (int i = 0; i < 20000; ++i) {
        Params q = p;
        for (double &v : q)
            v += jitter(random) * (i < 10000 ? 0.3 : 0.05) * scale;
        // Only points both strictly nearer the start and still holding are taken.
        if (distance2(q, origin) < distance2(p, origin) && holdsWithSlack(figure, inner, q))
            p = q;
    }
    return withParams(figure, p).discs;
}

CrescentDiscs scaledCrescent(const Figure &from, const Figure &to)
{
    // For example, widths 94 (14..107) to 45 (39..83) give s of about 0.479.
    const double s = double(to.solid.x1 - to.solid.x0 + 1) / (from.solid.x1 - from.solid.x0 + 1);
    const double fromX = (from.solid.x0 + from.solid.x1 + 1) / 2.0;
    const double toX = (to.solid.x0 + to.solid.x1 + 1) / 2.0;
    // Scaling about the bottom pixel edge keeps the scaled crescent standing on the target's last
    // row.
    const double fromBottom = from.solid.y1 + 1;
    const double toBottom = to.solid.y1 + 1;
    auto scaled = [&](const Ellipse &e) {
        return Ellipse{toX + (e.cx - fromX) * s, toBottom + (e.cy - fromBottom) * s, e.rx * s, e.ry * s};
    };
    return {scaled(from.discs.keep), scaled(from.discs.cut)};
}

} // namespace kavora::symbols
