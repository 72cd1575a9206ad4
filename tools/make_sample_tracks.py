#!/usr/bin/env python3
"""Synthetic track file: tracer particles sinking and drifting in liquid helium.

The camera field is 1000 x 1000 pixels, y growing downwards (so a sinking particle's y
increases). Each trajectory is a run of consecutive lines in frame order, as the tracking
step writes them: point index, trajectory number, frame, x and y in pixels, the x once more
(a placeholder cell the analysis overwrites) and the zeroth moment m0 of the particle image.
A fixed seed makes the same file every time.

    make_sample_tracks.py [--points N] [--seed S] [-o FILE]
"""
import argparse
import math
import random
import sys


def trajectories(rng, total_points):
    """Yields (frames, xs, ys, m0s) until total_points points are made."""
    made = 0
    while made < total_points:
        n = min(rng.randint(4, 60), total_points - made)
        start = rng.randint(1, 2000)
        x = rng.uniform(50, 950)
        y = rng.uniform(20, 700)
        # Terminal fall velocity grows with the particle size, which also sets m0.
        size = rng.lognormvariate(0.0, 0.35)
        vy = 2.0 + 3.0 * size * size + rng.gauss(0, 0.3)
        vx = rng.gauss(0, 0.8)
        # Slow swirl of the normal fluid: a drift that turns along the trajectory.
        swirl = rng.gauss(0, 0.02)
        m0 = 400 * size * size
        frames, xs, ys, m0s = [], [], [], []
        frame = start
        for _ in range(n):
            frames.append(frame)
            xs.append(x + rng.gauss(0, 0.15))
            ys.append(y + rng.gauss(0, 0.15))
            m0s.append(m0 * (1 + rng.gauss(0, 0.05)))
            step = 1 if rng.random() > 0.05 else 2  # a missed detection now and then
            frame += step
            angle = swirl * step
            vx, vy = vx * math.cos(angle) - vy * math.sin(angle), vx * math.sin(angle) + vy * math.cos(angle)
            vy += 0.02 * step
            x += vx * step
            y += vy * step
        made += n
        yield frames, xs, ys, m0s


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--points", type=int, default=8000, help="number of points (default 8000)")
    parser.add_argument("--seed", type=int, default=1901, help="random seed (default 1901)")
    parser.add_argument("-o", "--output", default="-", help="output file (default standard output)")
    args = parser.parse_args()

    rng = random.Random(args.seed)
    out = sys.stdout if args.output == "-" else open(args.output, "w", newline="")
    out.write("index\ttrajectory\tframe\tx\ty\tx\tm0\r\n")
    index = 0
    lines = []
    for number, (frames, xs, ys, m0s) in enumerate(trajectories(rng, args.points), start=1):
        for f, x, y, m in zip(frames, xs, ys, m0s):
            index += 1
            lines.append(f"{index}\t{number}\t{f}\t{x:.3f}\t{y:.3f}\t{x:.3f}\t{m:.2f}\r\n")
        if len(lines) > 50000:
            out.write("".join(lines))
            lines.clear()
    out.write("".join(lines))
    if out is not sys.stdout:
        out.close()


if __name__ == "__main__":
    main()
