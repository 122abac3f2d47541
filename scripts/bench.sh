#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Quillmere
#
# SPDX-License-Identifier: MIT

# Measures Lexorin against a floor: a bare Qt window that links the same Qt modules and builds one
# chart view. Builds both (Release, in build-bench/), then on one private Xvfb display:
#   - start-up, the two programs alternating run by run (Lexorin also in each of its other
#     languages): launch until the first window is mapped and painted, seen from outside by
#     lexorin_startwait; peak memory read from /proc after it;
#   - in-process, through lexorin_driver: peak memory after all four levels, click latencies,
#     "Rezult" until the results window is painted, "Review mistakes" until the review is
#     painted, memory over repeated scorings, Save and Print.
# Prints one table and writes it as CSV. A benchmark, not a test: nothing here passes or fails.
#
# Usage: scripts/bench.sh [RUNS]   (start-up runs of each program, at least 11; default 15)
#   LEXORIN_BENCH_BASELINE=REV  also builds the program of git revision REV (in a temporary work
#                               tree) and times its start-up in the same alternation, for a row
#                               that compares today's start-up with that revision's
set -u
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
source "$(dirname "${BASH_SOURCE[0]}")/print-server.sh"

RUNS=${1:-15}
[ "$RUNS" -ge 11 ] 2>/dev/null || {
    echo "At least 11 runs of each program are needed." >&2
    exit 2
}
CLICKS=${LEXORIN_BENCH_CLICKS:-1000}
SCORINGS=${LEXORIN_BENCH_SCORINGS:-100}
BENCH_BUILD=${LEXORIN_BENCH_BUILD:-$LEXORIN_ROOT/build-bench}

ensure_packages "${LEXORIN_BUILD_PACKAGES[@]}" "${LEXORIN_TEST_PACKAGES[@]}" \
    "${LEXORIN_BENCH_PACKAGES[@]}" "${LEXORIN_PRINT_SERVER_PACKAGES[@]}"
cmake -S "$LEXORIN_ROOT" -B "$BENCH_BUILD" -DCMAKE_BUILD_TYPE=Release -DLEXORIN_BENCH=ON \
    >/dev/null || exit 1
cmake --build "$BENCH_BUILD" -j "$(nproc)" --target lexorin lexorin_floor lexorin_startwait \
    lexorin_driver || exit 1

WORK=$(mktemp -d "${TMPDIR:-/tmp}/lexorin-bench.XXXXXX") || exit 1
XVFB_PID=
PRINT_SERVER=
cleanup() {
    [ -n "$PRINT_SERVER" ] && stop_print_server
    [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null && wait "$XVFB_PID" 2>/dev/null
    [ -n "${BASELINE:-}" ] && git -C "$LEXORIN_ROOT" worktree remove --force "$WORK/baseline" 2>/dev/null
    rm -rf "$WORK"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

# A display of our own: Xvfb picks a free number and writes it to the descriptor it is given.
exec {display_fd}<> <(:)
Xvfb -displayfd "$display_fd" -screen 0 1024x768x24 -nolisten tcp >"$WORK/xvfb.log" 2>&1 &
XVFB_PID=$!
read -r -t 10 -u "$display_fd" display_number || {
    echo "Xvfb did not start; see $WORK/xvfb.log." >&2
    exit 1
}
export DISPLAY=":$display_number" QT_QPA_PLATFORM=xcb
# Xvfb names its display a moment before it takes the first connection (seen on a busy machine,
# where the first start-up then found no display): wait until a connection is taken.
for _ in $(seq 100); do
    python3 -c 'import ctypes, sys
x = ctypes.cdll.LoadLibrary("libX11.so.6")
x.XOpenDisplay.restype = ctypes.c_void_p
sys.exit(0 if x.XOpenDisplay(None) else 1)' 2>/dev/null && break
    sleep 0.1
done
# A fresh, empty home and runtime folder, so that no user settings or caches of this machine's
# user take part, and the same for both programs.
export HOME="$WORK/home" XDG_RUNTIME_DIR="$WORK/runtime" XDG_CONFIG_HOME="$WORK/home/.config" \
    XDG_CACHE_HOME="$WORK/home/.cache"
mkdir -p "$HOME" && mkdir -m 700 "$XDG_RUNTIME_DIR"

STARTWAIT="$BENCH_BUILD/bench/lexorin_startwait"
FLOOR="$BENCH_BUILD/bench/lexorin_floor"
APP="$BENCH_BUILD/app/lexorin"
BASELINE=${LEXORIN_BENCH_BASELINE:-}
BASE_APP=
if [ -n "$BASELINE" ]; then
    echo "Building the program of $BASELINE to compare start-up with ..."
    git -C "$LEXORIN_ROOT" worktree add --detach "$WORK/baseline" "$BASELINE" >/dev/null 2>&1 || {
        echo "No revision $BASELINE to compare with." >&2
        exit 2
    }
    cmake -S "$WORK/baseline" -B "$WORK/baseline-build" -DCMAKE_BUILD_TYPE=Release >/dev/null &&
        cmake --build "$WORK/baseline-build" -j "$(nproc)" --target lexorin >/dev/null || exit 1
    BASE_APP="$WORK/baseline-build/app/lexorin"
fi

languages=($(lexorin_translated_languages))
echo "Start-up: $RUNS runs of each program (and of Lexorin in ${languages[*]}), alternating, on display $DISPLAY ..."
: >"$WORK/floor.txt"
: >"$WORK/app.txt"
# One unmeasured run of each first, so that both start from the same warm file cache.
"$STARTWAIT" 0 "$FLOOR" >/dev/null && "$STARTWAIT" 0 "$APP" >/dev/null || exit 1
for code in "${languages[@]}"; do
    "$STARTWAIT" 0 "$APP" --language "$code" >/dev/null || exit 1
    : >"$WORK/app-$code.txt"
done
: >"$WORK/baseline.txt"
[ -z "$BASE_APP" ] || "$STARTWAIT" 0 "$BASE_APP" >/dev/null || exit 1
for ((i = 0; i < RUNS; i++)); do
    "$STARTWAIT" 300 "$FLOOR" >>"$WORK/floor.txt" || exit 1
    "$STARTWAIT" 300 "$APP" >>"$WORK/app.txt" || exit 1
    # In each other language: its catalogue and Qt's are loaded before the first window.
    for code in "${languages[@]}"; do
        "$STARTWAIT" 300 "$APP" --language "$code" >>"$WORK/app-$code.txt" || exit 1
    done
    [ -z "$BASE_APP" ] || "$STARTWAIT" 300 "$BASE_APP" >>"$WORK/baseline.txt" || exit 1
done

# The print server of the tests: a private cupsd with a PDF printer as its default, reached
# through CUPS_SERVER, so that no printer of this machine is used or changed.
print_args=()
PRINT_NOTE=
if start_print_server "$WORK/print-server"; then
    PRINT_SERVER=1
    print_args=(--print)
else
    PRINT_NOTE="n/a: ${LEXORIN_CUPS_UNAVAILABLE:-the private print server did not start}"
fi

echo "In-process: $CLICKS clicks of each kind, $SCORINGS scorings ..."
# glibc keeps some freed blocks in a per-thread cache that mallinfo2 still counts as in use, so
# the heap growth would show how full that cache happens to be, not what the program holds.
GLIBC_TUNABLES=glibc.malloc.tcache_count=0 \
    "$BENCH_BUILD/bench/lexorin_driver" --clicks "$CLICKS" --scorings "$SCORINGS" "${print_args[@]}" \
    >"$WORK/driver.txt" 2>"$WORK/driver.log" || {
    cat "$WORK/driver.log" >&2
    exit 1
}

CSV=${LEXORIN_BENCH_CSV:-$LEXORIN_ROOT/build-bench/bench.csv}
LEXORIN_BENCH_LANGUAGES="${languages[*]}" python3 - "$WORK" "$CSV" "$PRINT_NOTE" "$BASELINE" <<'EOF'
import csv, os, re, statistics, sys

work, out, print_note, baseline = sys.argv[1:5]

def runs(name):
    rows = [dict(kv.split("=") for kv in line.split()) for line in open(f"{work}/{name}.txt")]
    return [float(r["startup_ms"]) for r in rows], [int(r["hwm_kb"]) for r in rows]

def spread(values):
    return f"{min(values):.1f}..{max(values):.1f}"

drv = dict(line.strip().split("=", 1) for line in open(f"{work}/driver.txt") if "=" in line)
f_ms, f_kb = runs("floor")
a_ms, a_kb = runs("app")
f_med_ms, a_med_ms = statistics.median(f_ms), statistics.median(a_ms)
f_med_kb, a_med_kb = statistics.median(f_kb), statistics.median(a_kb)
levels_kb = float(drv["hwm_levels_kb"])

rows = []  # measure, lexorin, spread or p99, floor, ratio, target
def ok(flag):
    return "yes" if flag else "NO"

rows.append(["start-up to painted window, median ms", f"{a_med_ms:.1f}",
             f"range {spread(a_ms)} / floor {spread(f_ms)}", f"{f_med_ms:.1f}",
             f"{a_med_ms / f_med_ms:.3f}", "<= 1.10x", ok(a_med_ms <= 1.10 * f_med_ms)])
for code in os.environ["LEXORIN_BENCH_LANGUAGES"].split():
    r_ms, r_kb = runs("app-" + code)
    r_med_ms = statistics.median(r_ms)
    rows.append([f"start-up with --language {code}, median ms", f"{r_med_ms:.1f}",
                 f"range {spread(r_ms)} / English {spread(a_ms)}", f"{a_med_ms:.1f} (English)",
                 f"{r_med_ms / a_med_ms:.3f}", "<= 1.05x English", ok(r_med_ms <= 1.05 * a_med_ms)])
if baseline:
    b_ms, _ = runs("baseline")
    b_med_ms = statistics.median(b_ms)
    rows.append([f"start-up against {baseline}, median ms", f"{a_med_ms:.1f}",
                 f"range {spread(a_ms)} / {baseline} {spread(b_ms)}", f"{b_med_ms:.1f} ({baseline})",
                 f"{a_med_ms / b_med_ms:.3f}", f"<= 1.05x {baseline}", ok(a_med_ms <= 1.05 * b_med_ms)])
rows.append(["peak RSS after start-up, median MiB", f"{a_med_kb / 1024:.1f}",
             f"range {min(a_kb) / 1024:.1f}..{max(a_kb) / 1024:.1f}", f"{f_med_kb / 1024:.1f}",
             f"{a_med_kb / f_med_kb:.3f}", "<= 1.10x", ok(a_med_kb <= 1.10 * f_med_kb)])
rows.append(["peak RSS after four levels scored, MiB", f"{levels_kb / 1024:.1f}", "",
             f"{f_med_kb / 1024:.1f}", f"{levels_kb / f_med_kb:.3f}", "", ""])
for key, name in [("next", "Next"), ("back", "Back"), ("tab", "tab change"), ("tick", "tick")]:
    med, p99 = float(drv[f"click_{key}_median_ms"]), float(drv[f"click_{key}_p99_ms"])
    rows.append([f"click {name} to repainted, median ms", f"{med:.2f}", f"p99 {p99:.2f}", "", "",
                 "p99 < 8 ms", ok(p99 < 8)])
med, p99 = float(drv["rezult_median_ms"]), float(drv["rezult_p99_ms"])
rows.append(["Rezult to painted results window, median ms", f"{med:.2f}",
             f"p99 {p99:.2f}, first {float(drv['rezult_first_ms']):.2f}", "", "", "< 30 ms",
             ok(max(p99, float(drv["rezult_first_ms"])) < 30)])
med, p99 = float(drv["review_median_ms"]), float(drv["review_p99_ms"])
rows.append(["Review mistakes (30) to painted review, median ms", f"{med:.2f}",
             f"p99 {p99:.2f}, first {float(drv['review_first_ms']):.2f}", "", "", "< 50 ms",
             ok(p99 < 50)])
med, p99 = float(drv["practice_next_median_ms"]), float(drv["practice_next_p99_ms"])
rows.append(["practice Next to the next question painted, median ms", f"{med:.2f}",
             f"p99 {p99:.2f}", "", "", "p99 < 16 ms", ok(p99 < 16)])
# A reading of the heap varies by itself by a few blocks (see the driver's heapGrowth); growth
# within the readings' own spread is none.
growth, spread = int(drv["scorings_heap_growth_bytes"]), int(drv["scorings_heap_spread_bytes"])
rows.append([f"growth over {drv['scorings']} scorings, heap bytes / RSS KiB", str(growth),
             f"readings spread {spread} B, RSS {drv['scorings_rss_growth_kb']} KiB", "", "",
             "none", ok(growth <= spread)])
rows.append(["Save 120 lines until the file is closed, median ms",
             f"{float(drv['save_median_ms']):.2f}", f"p99 {float(drv['save_p99_ms']):.2f}", "", "",
             "", ""])
if "print_median_ms" in drv:
    med, p99 = float(drv["print_median_ms"]), float(drv["print_p99_ms"])
    rows.append(["Print 120 lines until queued, median ms", f"{med:.1f}", f"p99 {p99:.1f}", "", "",
                 "< 200 ms", ok(med < 200)])
else:
    rows.append(["Print 120 lines until queued, median ms", "n/a", print_note, "", "", "< 200 ms",
                 ""])

head = ["measure", "Lexorin", "spread", "floor", "ratio", "target", "met"]
with open(out, "w", newline="") as f:
    csv.writer(f).writerows([head] + rows)
widths = [max(len(str(r[i])) for r in [head] + rows) for i in range(len(head))]
for r in [head, ["-" * w for w in widths]] + rows:
    print("  ".join(str(c).ljust(w) for c, w in zip(r, widths)).rstrip())
print(f"\nCSV: {out}")
EOF
