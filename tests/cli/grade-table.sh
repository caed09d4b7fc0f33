#!/usr/bin/env bash
# `zensio --grades-table` and `zensio --import-grades` through the real executable with no display:
# a year out to a table and back, with ten cells changed by a spreadsheet library (the .xlsx) or
# by text (the CSV): exactly those ten cells change in the grade files, every other byte stays.
# usage: grade-table.sh ZENSIO MAKE_YEAR SOURCE_DIR WORKDIR CASE
set -u
zensio=$1 make_year=$2 source=$3 work=$4 case=$5
rm -rf "$work"
mkdir -p "$work"
cd "$work" || exit 1

fail() {
    echo "FAIL: $*"
    exit 1
}

# Debian's own interpreter, the one python3-openpyxl is installed for.
python=/usr/bin/python3

headless() {
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$zensio" "$@"
}

# Six made-up students and one file in an older form, which the import must not rewrite.
"$make_year" klasse 6 || fail "cannot make the year"
cp "$source/examples/alter-kurs.zsn" klasse/z-clara.zsn
cp -r klasse vorher

# The grade files' semester points as (file, row, semester) -> (offset, value), read the way the
# program writes them.
cat >gradefile.py <<'PYTHON'
import struct

def skip_text(data, i):
    length = data[i]; i += 1
    wide = False
    if length == 0xFF:
        length = struct.unpack_from("<H", data, i)[0]; i += 2
        if length == 0xFFFE:
            wide = True
            length = data[i]; i += 1
            if length == 0xFF:
                length = struct.unpack_from("<H", data, i)[0]; i += 2
        if length == 0xFFFF:
            length = struct.unpack_from("<I", data, i)[0]; i += 4
    return i + length * (2 if wide else 1)

def points_fields(data):
    i = 0
    for _ in range(3):
        i = skip_text(data, i)
    i += 4
    for _ in range(4):
        i = skip_text(data, i)
    i += 8 * 4
    fields = {}
    for row in range(20):
        i = skip_text(data, i)
        for q in range(4):
            fields[(row, q)] = (i + 4, struct.unpack_from("<i", data, i + 4)[0])
            i += 16
    return fields

def check_changes(before_dir, after_dir, changes):
    """changes: {(file, row, q): points}; every other byte of every file must stay."""
    import os
    for name in sorted(os.listdir(before_dir)):
        old = open(os.path.join(before_dir, name), "rb").read()
        new = open(os.path.join(after_dir, name), "rb").read()
        assert len(old) == len(new), name
        fields = points_fields(old)
        allowed = set()
        for (file, row, q), points in changes.items():
            if file != name:
                continue
            offset = fields[(row, q)][0]
            allowed.update(range(offset, offset + 4))
            assert points_fields(new)[(row, q)][1] == points, (name, row, q, points_fields(new)[(row, q)])
        differing = {i for i in range(len(old)) if old[i] != new[i]}
        assert differing <= allowed, (name, sorted(differing - allowed))
        assert (len(differing) > 0) == any(f == name for (f, _, _) in changes), name
PYTHON

# Ten offered cells of the first four students, at most three each, each to another value: a
# rise, an "Attest" in Sport and a grade in place of an "Attest".
pick_ten='
def pick_ten(rows):
    """rows: [(line, file, row, code, [Q1..Q4])]; returns [(line, column, file, row, q, text, points)]."""
    files = list(dict.fromkeys(r[1] for r in rows))
    # The Sport row of each file first, so that an "Attest" comes and goes; the semesters rotate.
    order = sorted(rows, key=lambda r: (files.index(r[1]), r[3] != "Sport", r[2]))
    picked = []
    for line, file, row, code, cells in order:
        if len(picked) == 10:
            break
        if sum(p[2] == file for p in picked) == 3:
            continue
        for step in range(4):
            q = (row + files.index(file) + step + 3) % 4
            text = cells[q]
            if text in ("-", None):
                continue
            if code == "Sport" and text != "Attest":
                picked.append((line, 5 + q, file, row, q, "Attest", 16))
            elif text == "Attest":
                picked.append((line, 5 + q, file, row, q, "7", 7))
            elif text in ("", " "):
                picked.append((line, 5 + q, file, row, q, "5", 5))
            else:
                points = (int(float(text)) + 3) % 16
                picked.append((line, 5 + q, file, row, q, str(points), points))
            break
    assert len(picked) == 10, picked
    return picked
'

case $case in
xlsx-round-trip)
    headless --grades-table noten.xlsx klasse 2>stderr
    status=$?
    cat stderr
    [ "$status" -eq 0 ] || fail "export: exit status $status"
    "$python" - <<PYTHON || fail "the workbook is not as a teacher should see it"
import openpyxl
$pick_ten
book = openpyxl.load_workbook("noten.xlsx")
sheet = book.worksheets[0]
header = [c.value for c in sheet[1]]
assert header == ["Datei", "Name", "Klasse", "Zeile", "Fach", "Q1", "Q2", "Q3", "Q4", "Stand"], header
assert all(c.font.b for c in sheet[1]), "the header is not bold"
assert sheet.freeze_panes == "A2", sheet.freeze_panes
assert sheet.protection.sheet and not sheet.protection.password, "the sheet is not protected without a password"
assert sheet.column_dimensions["J"].hidden, "the fingerprint column shows"
dashes = points = 0
for row in sheet.iter_rows(min_row=2):
    for cell in row[5:9]:
        if cell.value == "-":
            dashes += 1
            assert cell.protection.locked and cell.fill.fgColor.rgb.endswith("D9D9D9"), cell.coordinate
        else:
            points += 1
            assert not cell.protection.locked, cell.coordinate
    assert all(c.protection.locked for c in row[:5]), row[0].row
assert dashes > 0 and points > 0
lists = [(str(v.sqref), v.formula1) for v in sheet.data_validations.dataValidation]
assert lists and all(v.type == "list" for v in sheet.data_validations.dataValidation), lists
assert any("Attest" in f for _, f in lists) and any("Attest" not in f for _, f in lists), lists
rows = [(c[0].row, c[0].value, c[3].value - 1, c[4].value, [None if v.value is None else str(v.value) for v in c[5:9]])
        for c in sheet.iter_rows(min_row=2)]
rows = [r for r in rows if r[1] != "z-clara.zsn"]
picked = pick_ten(rows)
for line, column, file, row, q, text, points in picked:
    sheet.cell(row=line, column=column + 1).value = int(text) if text.isdigit() else text
book.save("noten.xlsx")
with open("picked.txt", "w") as out:
    for _, _, file, row, q, _, points in picked:
        out.write(f"{file} {row} {q} {points}\n")
PYTHON
    ;;
csv-round-trip)
    headless --grades-table noten.csv klasse 2>stderr
    status=$?
    cat stderr
    [ "$status" -eq 0 ] || fail "export: exit status $status"
    "$python" - <<PYTHON || fail "the CSV is not as expected"
$pick_ten
data = open("noten.csv", "rb").read()
assert data.startswith(b"\xef\xbb\xbfDatei;Name;Klasse;Zeile;Fach;Q1;Q2;Q3;Q4;Stand\r\n"), data[:80]
lines = data[3:].decode("utf-8").split("\r\n")
assert lines[-1] == ""
fields = [line.split(";") for line in lines[:-1]]
rows = [(i + 1, f[0], int(f[3]) - 1, f[4], f[5:9]) for i, f in enumerate(fields) if i > 0 and f[0] != "z-clara.zsn"]
picked = pick_ten(rows)
for line, column, file, row, q, text, points in picked:
    fields[line - 1][column] = text
open("noten.csv", "wb").write(b"\xef\xbb\xbf" + "\r\n".join(";".join(f) for f in fields).encode("utf-8") + b"\r\n")
with open("picked.txt", "w") as out:
    for _, _, file, row, q, _, points in picked:
        out.write(f"{file} {row} {q} {points}\n")
PYTHON
    ;;
bad-tables)
    headless --grades-table noten.csv klasse 2>/dev/null || fail "export failed"
    echo "keine Arbeitsmappe" >kaputt.xlsx
    headless --import-grades kaputt.xlsx klasse >stdout 2>stderr
    status=$?
    [ "$status" -eq 1 ] || fail "a table that is no zip: exit status $status"
    grep -qF "zensio: Die Datei ist keine Excel-Arbeitsmappe (.xlsx): sie lässt sich nicht als ZIP-Archiv öffnen." stderr ||
        fail "no message for a table that is no zip: $(cat stderr)"
    # A value 16 and a cell that is not offered: the problems are listed, the rest is applied.
    "$python" - <<'PYTHON' || fail "cannot edit the CSV"
data = open("noten.csv", "rb").read().decode("utf-8-sig").split("\r\n")
fields = [line.split(";") for line in data]
deu = next(f for f in fields if f[0] == "schueler-0000.zsn" and f[4] == "Deu")
deu[5] = "16"
lit = next(f for f in fields if f[0] == "schueler-0000.zsn" and f[4] == "D.Lit")
lit[5] = "9"
mat = next(f for f in fields if f[0] == "schueler-0001.zsn" and f[4] == "Mat")
mat[8] = "0" if mat[8] != "0" else "1"
open("noten.csv", "wb").write(("\ufeff" + "\r\n".join(";".join(f) for f in fields)).encode("utf-8"))
PYTHON
    headless --import-grades noten.csv klasse --apply >stdout 2>stderr
    status=$?
    cat stdout stderr
    [ "$status" -eq 1 ] || fail "problems: exit status $status"
    grep -qF "Tabellenzeile 2: Anna Berger, Deu Q1: „16“ ist keine Punktzahl (0 bis 15)." stdout || fail "no problem for 16"
    grep -qF "D.Lit Q1: Das Halbjahr wird in diesem Fach nicht belegt" stdout || fail "no problem for the cell not offered"
    grep -qF "1 Note in 1 Datei wurde geändert." stdout || fail "the valid change was not applied"
    cmp -s klasse/schueler-0000.zsn vorher/schueler-0000.zsn || fail "the file with problems only was changed"
    ! cmp -s klasse/schueler-0001.zsn vorher/schueler-0001.zsn || fail "the valid change is missing"
    # A folder without grade files is named, and no table is written.
    mkdir leer
    headless --grades-table leer.csv leer 2>stderr
    status=$?
    [ "$status" -eq 1 ] || fail "a folder without grade files: exit status $status"
    grep -qxF 'zensio: Keine .zsn-Dateien in "leer".' stderr || fail "the empty folder is not named: $(cat stderr)"
    [ ! -e leer.csv ] || fail "a table was written for an empty folder"
    # The options go together only so.
    headless --grades-table noten.ods klasse 2>/dev/null
    [ $? -eq 2 ] || fail "a table ending in .ods is not a usage error"
    headless --import-grades noten.csv klasse vorher 2>/dev/null
    [ $? -eq 2 ] || fail "two folders are not a usage error"
    headless --evaluate --apply klasse/schueler-0000.zsn 2>/dev/null
    [ $? -eq 2 ] || fail "--apply without --import-grades is not a usage error"
    echo "ok: $case"
    exit 0
    ;;
*)
    fail "unknown case $case"
    ;;
esac

# The preview alone changes nothing and names the ten changes and the file in an older form.
table=$(ls noten.*)
headless --import-grades "$table" klasse >preview.txt 2>stderr
status=$?
cat preview.txt stderr
[ "$status" -eq 0 ] || fail "preview: exit status $status"
diff -r vorher klasse >/dev/null || fail "the preview changed a file"
[ "$(grep -c ' → ' preview.txt)" -eq 10 ] || fail "the preview does not list ten changes"
grep -qF "Mit --apply werden die Änderungen in die Notendateien geschrieben." preview.txt || fail "no hint of --apply"

headless --import-grades "$table" klasse --apply >applied.txt 2>stderr
status=$?
cat applied.txt stderr
[ "$status" -eq 0 ] || fail "apply: exit status $status"
grep -qxF "10 Noten in 4 Dateien wurden geändert." applied.txt || fail "no count of the changes"
grep -qF "Auswertung der geänderten Dateien:" applied.txt || fail "no evaluation"
grep -qE "^  .*\(schueler-0000\.zsn\): Das Abitur ist (nicht )?bestanden!" applied.txt || fail "no verdict"
"$python" - <<'PYTHON' || fail "other bytes changed"
import gradefile
changes = {}
for line in open("picked.txt"):
    file, row, q, points = line.split()
    changes[(file, int(row), int(q))] = int(points)
assert len(changes) == 10
gradefile.check_changes("vorher", "klasse", changes)
PYTHON
# A second import of the same table changes nothing: the files moved on since the export.
headless --import-grades "$table" klasse --apply >again.txt 2>&1
grep -qF "wurde nach dem Export der Tabelle geändert" again.txt || fail "a file changed since the export is not named"
echo "ok: $case"
