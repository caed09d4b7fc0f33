#!/usr/bin/env bash
# Runs `zensio --evaluate --best` with no display, with and without a forecast, and checks the
# "best" key of every JSON line and the summary's line. usage: evaluate-best.sh ZENSIO CHECKER FILE...
set -u
zensio=$1 checker=$2
shift 2
run() { env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$zensio" --evaluate "$@"; }

for assume in "" "--assume 10"; do
    # shellcheck disable=SC2086 # the forecast is two words or none
    output=$(run --json --best $assume "$@") || { echo "--json --best $assume failed"; exit 1; }
    printf '%s\n' "$output"
    printf '%s\n' "$output" | python3 "$checker" "$#" || exit 1
    printf '%s\n' "$output" | python3 -c '
import json, re, sys
failed = 0
for line in sys.stdin:
    obj = json.loads(line)
    best = obj.get("best")
    problems = []
    if not isinstance(best, dict) or not isinstance(best.get("possible"), bool):
        problems.append("no best object with possible")
    elif not best["possible"]:
        if set(best) != {"possible", "unmet"} or not best["unmet"] or not all(isinstance(t, str) for t in best["unmet"]):
            problems.append("an impossible choice names its unmet rules and nothing else")
        elif any("_" in t for t in best["unmet"]):
            problems.append("an unmet rule still holds an underscore")
    else:
        keys = ["possible", "gkSum", "gkCount", "total", "grade", "passed", "counted", "changed"]
        if list(best) != keys:
            problems.append("keys %r" % list(best))
        elif not all(isinstance(best[k], int) and not isinstance(best[k], bool) for k in ("gkSum", "gkCount", "total")):
            problems.append("gkSum, gkCount and total are integers")
        elif not re.fullmatch(r"\d\.\d\d", best["grade"]) or not isinstance(best["passed"], bool):
            problems.append("grade or passed")
        else:
            cells = [tuple(c) for c in best["counted"]]
            changed = [tuple(c) for c in best["changed"]]
            if cells != sorted(cells) or not all(2 <= r <= 19 and 0 <= q <= 3 for r, q in cells):
                problems.append("counted is not in row order within rows 2 to 19")
            if len(cells) != best["gkCount"] or best["gkCount"] != 24:
                problems.append("24 counted cells, as gkCount says")
            if changed != sorted(set(changed)) or not all(4 <= r <= 14 and 0 <= q <= 3 for r, q in changed):
                problems.append("changed is not in row order within the grid")
            if best["gkSum"] < obj["gkSum"] and obj["gkCount"] == 24 and not obj["messages"]:
                problems.append("a passed sheet cannot lose points")
    if problems:
        failed += 1
        print("%s: %s" % (obj.get("file"), "; ".join(problems)))
print("best: %d failed" % failed)
sys.exit(1 if failed else 0)
' || exit 1
done

# The summary gives one line of the best choice per file, and only when asked for.
summary=$(run --best "$@") || exit 1
lines=$(printf '%s\n' "$summary" | grep -c '^  Beste Wertung: ')
if [ "$lines" -ne "$#" ]; then
    printf '%s\n' "$summary"
    echo "$lines lines of the best choice for $# files"
    exit 1
fi
if run "$@" | grep -q 'Beste Wertung'; then
    echo "the best choice appears without --best"
    exit 1
fi
echo "summary: $lines lines"
