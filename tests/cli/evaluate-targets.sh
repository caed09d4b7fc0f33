#!/usr/bin/env bash
# Writes sheets that wait for exam results, runs `zensio --evaluate --json --targets` on them and
# on the files given with no display at all, and checks the targets of every line.
# usage: evaluate-targets.sh ZENSIO MAKE_OPEN_EXAM_SHEETS FOLDER FILE...
set -u
zensio=$1 make_sheets=$2 folder=$3
shift 3
rm -rf "$folder"
"$make_sheets" "$folder" || exit 1
output=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$zensio" --evaluate --json --targets "$@" "$folder"/*.zsn)
status=$?
printf '%s\n' "$output"
if [ "$status" -ne 0 ]; then
    echo "exit status $status, expected 0"
    exit 1
fi
count=$(( $# + $(ls "$folder"/*.zsn | wc -l) ))
printf '%s\n' "$output" | python3 -c '
import json, os, re, sys

GRADES = ["%d.%d" % (t // 10, t % 10) for t in range(10, 41)]
KEYS = ["open", "toNextGrade", "uniform", "oral", "plan"]
PLAN_KEYS = ["openSemesters", "openExams", "uniform", "passWith"]


def points(value):
    return value is None or (type(value) is int and 0 <= value <= 15)


def problems(line):
    obj = json.loads(line)
    targets = obj.get("targets")
    if not isinstance(targets, dict) or list(targets) != KEYS:
        return ["targets must hold exactly " + ", ".join(KEYS)]
    out = []
    name = os.path.basename(obj["file"])
    open_exams = targets["open"]
    named = re.fullmatch(r"offen-(\d)\.zsn", name)
    if type(open_exams) is not int or not 0 <= open_exams <= 5:
        out.append("open must be 0 to 5")
    elif named and open_exams != int(named.group(1)):
        out.append("open %d, the file waits for %s" % (open_exams, named.group(1)))
    step = targets["toNextGrade"]
    if step is not None and (type(step) is not int or step < 1 or not obj["passed"] or obj["grade"] == "1.00"):
        out.append("toNextGrade %r without a passing grade to improve" % step)
    if obj["passed"] and obj["grade"] != "1.00" and step is None:
        out.append("toNextGrade missing")
    uniform = targets["uniform"]
    if open_exams == 0:
        if uniform != []:
            out.append("uniform must be empty without open exams")
    elif [u.get("grade") for u in uniform] != GRADES or any(list(u) != ["grade", "points"] for u in uniform):
        out.append("uniform must hold grade and points for 1.0 to 4.0")
    elif not all(points(u["points"]) for u in uniform):
        out.append("uniform points must be 0 to 15 or null")
    else:
        reached = [u["points"] for u in uniform if u["points"] is not None]
        if reached != sorted(reached, reverse=True) or reached and uniform[-1]["points"] is None:
            out.append("a worse grade must never need more points")
        if name == "nicht-mehr-zu-bestehen.zsn" and reached:
            out.append("this sheet cannot pass")
    exams = []
    for oral in targets["oral"]:
        if list(oral) != ["exam", "pass", "nextGrade"] or not points(oral["pass"]) or not points(oral["nextGrade"]):
            out.append("oral %r" % oral)
            continue
        exams.append(oral["exam"])
        if obj["passed"] and oral["pass"] is not None or not obj["passed"] and oral["nextGrade"] is not None:
            out.append("oral %r does not fit the verdict" % oral)
    if exams != sorted(set(exams)) or not set(exams) <= {1, 2, 3}:
        out.append("oral exams %r" % exams)
    return out + plan_problems(targets)


def plan_problems(targets):
    plan = targets["plan"]
    if not isinstance(plan, dict) or list(plan) != PLAN_KEYS:
        return ["plan must hold exactly " + ", ".join(PLAN_KEYS)]
    semesters, exams, uniform = plan["openSemesters"], plan["openExams"], plan["uniform"]
    if type(semesters) is not int or semesters < 0 or exams != targets["open"]:
        return ["plan counts %r semesters and %r exams" % (semesters, exams)]
    if semesters + exams == 0:
        return [] if uniform == [] and plan["passWith"] is None else ["a plan without open cells"]
    if [u.get("grade") for u in uniform] != GRADES or any(list(u) != ["grade", "points"] for u in uniform):
        return ["plan uniform must hold grade and points for 1.0 to 4.0"]
    if not all(points(u["points"]) for u in uniform) or not points(plan["passWith"]):
        return ["plan points must be 0 to 15 or null"]
    out = []
    reached = [u["points"] for u in uniform if u["points"] is not None]
    if reached != sorted(reached, reverse=True) or reached and uniform[-1]["points"] is None:
        out.append("in the plan a worse grade must never need more points")
    if plan["passWith"] != uniform[-1]["points"]:
        out.append("passWith must be the points of 4.0")
    # The plan brings in the best semesters, so it never needs more than the exams alone.
    if semesters == 0:
        for alone, planned in zip(targets["uniform"], uniform):
            if alone["points"] is not None and (planned["points"] is None or planned["points"] > alone["points"]):
                out.append("the plan needs more than the exams alone for %s" % alone["grade"])
    return out


failed = checked = 0
for line in sys.stdin:
    if not line.strip() or "\"ok\": false" in line:
        continue
    checked += 1
    found = problems(line)
    if found:
        failed += 1
        print("%s: %s" % (json.loads(line)["file"], "; ".join(found)))
print("%d checked, %d failed" % (checked, failed))
sys.exit(1 if failed or checked != int(sys.argv[1]) else 0)
' "$count"
