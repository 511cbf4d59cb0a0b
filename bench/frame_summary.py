#!/usr/bin/env python3
"""Summarises panel_bench's JSON: per module, the frame with the sound
library present and absent, their ratio and the failed library searches.

Usage: frame_summary.py <benchmark.json>
"""
import json
import sys


def main():
    with open(sys.argv[1]) as f:
        runs = json.load(f)["benchmarks"]
    frames = {}
    order = []
    for r in runs:
        parts = r["name"].split("/")
        if len(parts) < 3 or parts[0] != "frame":
            continue
        label, module = parts[1], "/".join(parts[2:])
        if module not in frames:
            frames[module] = {}
            order.append(module)
        frames[module][label] = r
    print("== one frame on linux32, Google Benchmark (target: absent within 10 % of present, "
          "no LoadLibraryA retried at every update)")
    print(f"{'module':28s} {'present ns':>11s} {'absent ns':>11s} {'ratio':>7s} "
          f"{'GetModuleHandleA':>17s} {'LoadLibraryA':>13s}")
    print(f"{'':28s} {'':>11s} {'':>11s} {'':>7s} {'misses/frame':>17s} {'misses/frame':>13s}")
    worst = 0.0
    retried = False
    for module in order:
        p, a = frames[module].get("present"), frames[module].get("absent")
        if p is None or a is None:
            continue
        ratio = a["real_time"] / p["real_time"]
        worst = max(worst, ratio)
        retried = retried or a.get("LoadLibraryA_misses", 0) >= 0.5
        name = "whole panel" if module == "panel" else module
        print(f"{name:28s} {p['real_time']:11.0f} {a['real_time']:11.0f} {ratio:7.2f} "
              f"{a.get('GetModuleHandleA_misses', 0):17.2f} {a.get('LoadLibraryA_misses', 0):13.2f}")
    print(f"largest absent/present ratio {worst:.2f}: {'within target' if worst <= 1.10 else 'OVER TARGET'}; "
          f"LoadLibraryA {'RETRIED at every update' if retried else 'not retried at every update'}")
    print()


if __name__ == "__main__":
    main()
