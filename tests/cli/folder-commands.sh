#!/usr/bin/env bash
# `zensio --pdf` and `zensio --evaluate --csv` on a folder of grade files, through the real
# executable with no display. usage: folder-commands.sh ZENSIO SOURCE_DIR WORKDIR CASE
set -u
zensio=$1 source=$2 work=$3 case=$4
examples=$source/examples
rm -rf "$work"
mkdir -p "$work/klasse"
cd "$work" || exit 1

fail() {
    echo "FAIL: $*"
    exit 1
}

headless() {
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$zensio" "$@" 2>"$work/stderr"
}

# Eight readable students and one broken file, a note and a subfolder that are no grade files.
for name in a-anna b-ben c-clara d-dora e-emil f-fritz g-greta h-hans; do
    case $name in
    b-* | f-*) cp "$examples/nicht-bestanden.zsn" "klasse/$name.zsn" ;;
    c-*) cp "$examples/alter-kurs.zsn" "klasse/$name.zsn" ;;
    *) cp "$examples/bestanden.zsn" "klasse/$name.zsn" ;;
    esac
done
cp "$source/tests/file/errors/abgeschnitten-in-zeile-11.zsn" klasse/e-kaputt.zsn
echo "keine Notendatei" >klasse/notiz.txt
mkdir klasse/unterordner
cp "$examples/bestanden.zsn" klasse/unterordner/tief.zsn

case $case in
pdf-of-folder)
    headless --pdf alle.pdf klasse
    status=$?
    cat stderr
    [ "$status" -eq 1 ] || fail "exit status $status, expected 1"
    grep -qF "zensio: klasse/e-kaputt.zsn: Unerwartetes Dateiformat." stderr || fail "no message for the broken file"
    pages=$(pdfinfo alle.pdf | sed -n 's/^Pages: *//p')
    [ "$pages" = 8 ] || fail "the PDF has $pages pages, expected 8"
    # Each page is headed by its file name, in name order.
    for page in 1 2 3 4 5 6 7 8; do
        pdftotext -layout -f "$page" -l "$page" alle.pdf - | grep -v '^[[:space:]]*$' | head -n 1 |
            awk '{print $1}' >>titles.txt
    done
    printf '%s\n' a-anna.zsn b-ben.zsn c-clara.zsn d-dora.zsn e-emil.zsn f-fritz.zsn g-greta.zsn h-hans.zsn >expected.txt
    diff -u expected.txt titles.txt || fail "pages out of order"
    pdftotext alle.pdf - | grep -c "Das Abitur ist nicht bestanden!" | grep -qx 2 || fail "not two failing reports"
    ;;
pdf-keeps-old-file-without-readable-files)
    echo "%PDF-1.4 OLD" >alle.pdf
    headless --pdf alle.pdf klasse/e-kaputt.zsn klasse/unterordner/leer
    status=$?
    cat stderr
    [ "$status" -eq 1 ] || fail "exit status $status, expected 1"
    [ "$(cat alle.pdf)" = "%PDF-1.4 OLD" ] || fail "the old PDF was changed"
    ;;
pdf-over-grade-file-in-folder)
    headless --pdf klasse/b-ben.zsn klasse
    status=$?
    cat stderr
    [ "$status" -eq 2 ] || fail "exit status $status, expected 2"
    cmp -s klasse/b-ben.zsn "$examples/nicht-bestanden.zsn" || fail "the grade file was changed"
    ;;
csv-of-folder)
    headless --evaluate --csv klasse >tabelle.csv
    status=$?
    cat stderr
    [ "$status" -eq 1 ] || fail "exit status $status, expected 1"
    # Parsed as a spreadsheet program would: ";" and CR LF, no byte-order mark.
    python3 - tabelle.csv <<'PYTHON' || fail "unexpected CSV"
import csv, sys
data = open(sys.argv[1], "rb").read()
assert not data.startswith(b"\xef\xbb\xbf"), "byte-order mark on standard output"
assert data.count(b"\r\n") == data.count(b"\n") == 10, data
rows = list(csv.reader(data.decode("utf-8").splitlines(), delimiter=";"))
assert rows[0] == ["Datei", "Name", "Klasse", "LK-Block", "GK-Anzahl", "GK-Block", "Prüfungsblock", "Gesamt",
                   "Note", "Ergebnis", "Meldungen"], rows[0]
assert [r[0] for r in rows[1:]] == ["a-anna.zsn", "b-ben.zsn", "c-clara.zsn", "d-dora.zsn", "e-emil.zsn",
                                    "e-kaputt.zsn", "f-fritz.zsn", "g-greta.zsn", "h-hans.zsn"], rows
assert all(len(r) == 11 for r in rows), rows
anna = rows[1]
assert anna[1:3] == ["Anna Berger", "BG 13a"] and anna[3] == "176" and anna[7] == "640", anna
assert anna[8] == "2,10" and anna[9] == "Das Abitur ist bestanden!", anna
assert rows[2][9] == "Das Abitur ist nicht bestanden!" and rows[2][10] != "", rows[2]
assert rows[6] == ["e-kaputt.zsn"] + [""] * 8 + ["Unerwartetes Dateiformat.", ""], rows[6]
PYTHON
    # Without the broken file every file is read and the status is 0.
    rm klasse/e-kaputt.zsn
    headless --evaluate --csv klasse >/dev/null
    status=$?
    [ "$status" -eq 0 ] || fail "exit status $status without the broken file"
    ;;
csv-keeps-formulas-text)
    # File names that a spreadsheet would run as formulas stay text behind a "'".
    mkdir formeln
    cp "$examples/bestanden.zsn" 'formeln/=HYPERLINK("http:x";"y").zsn'
    cp "$examples/bestanden.zsn" 'formeln/-1+2.zsn'
    cp "$examples/bestanden.zsn" 'formeln/@A1.zsn'
    headless --evaluate --csv formeln >tabelle.csv
    status=$?
    cat stderr tabelle.csv
    [ "$status" -eq 0 ] || fail "exit status $status, expected 0"
    python3 - tabelle.csv <<'PYTHON' || fail "unexpected CSV"
import csv, sys
rows = list(csv.reader(open(sys.argv[1], encoding="utf-8", newline=""), delimiter=";"))
assert [r[0] for r in rows[1:]] == ["'-1+2.zsn", "'=HYPERLINK(\"http:x\";\"y\").zsn", "'@A1.zsn"], rows
assert all(r[7] == "640" and r[8] == "2,10" for r in rows[1:]), rows
PYTHON
    ;;
folder-without-grade-files)
    # Each command names the folder and fails, instead of ending silently or with success.
    mkdir leer
    echo "keine Notendatei" >leer/notiz.txt
    for command in "--pdf o.pdf" "--evaluate" "--evaluate --json" "--evaluate --csv"; do
        # shellcheck disable=SC2086
        headless $command leer >stdout.txt
        status=$?
        cat stderr
        [ "$status" -eq 1 ] || fail "$command: exit status $status, expected 1"
        [ "$(grep '^zensio:' stderr)" = 'zensio: Keine .zsn-Dateien in "leer".' ] || fail "$command: wrong message"
        case $command in
        *--csv) [ "$(wc -l <stdout.txt)" -eq 1 ] || fail "$command: more than the header" ;;
        *) [ ! -s stdout.txt ] || fail "$command: output $(cat stdout.txt)" ;;
        esac
    done
    [ ! -e o.pdf ] || fail "a PDF was written"
    # Beside a readable file, the file's report is still written.
    headless --pdf o.pdf leer klasse/a-anna.zsn
    [ $? -eq 1 ] || fail "--pdf with a file: exit status, expected 1"
    grep -qF 'Keine .zsn-Dateien in "leer".' stderr || fail "--pdf with a file: no message"
    [ "$(pdfinfo o.pdf | sed -n 's/^Pages: *//p')" = 1 ] || fail "--pdf with a file: no page"
    ;;
escape-sequences-in-file-names)
    # A file name that would retitle the terminal and ring its bell reaches it as U+FFFD.
    mkdir d
    printf x >"d/$(printf 'e\033]0;PWNED\007.zsn')"
    cp "$examples/bestanden.zsn" "d/$(printf 'f\033[31m.zsn')"
    headless --pdf d.pdf d
    [ $? -eq 1 ] || fail "--pdf: exit status, expected 1"
    mv stderr pdf-stderr.txt
    headless --evaluate --csv d >csv.txt
    [ $? -eq 1 ] || fail "--evaluate --csv: exit status, expected 1"
    cat pdf-stderr.txt stderr csv.txt
    if grep -q "$(printf '[\033\007]')" pdf-stderr.txt stderr csv.txt; then
        fail "a control character reached the terminal"
    fi
    grep -qF "zensio: d/e�]0;PWNED�.zsn: Unerwartetes Dateiformat." pdf-stderr.txt || fail "no message for the file"
    grep -qF "f�[31m.zsn;Anna Berger;" csv.txt || fail "no CSV line for the readable file"
    grep -qF '"e�]0;PWNED�.zsn";' csv.txt || fail "no CSV line for the broken file"
    ;;
names-that-are-not-utf8)
    # "Müller" and "Mäller" in Latin-1 read alike as "M�ller.zsn"; each is still its own file.
    mkdir latin1
    cp "$examples/bestanden.zsn" "latin1/$(printf 'M\374ller.zsn')"
    cp "$examples/nicht-bestanden.zsn" "latin1/$(printf 'M\344ller.zsn')"
    headless --evaluate --csv latin1 >tabelle.csv
    [ $? -eq 0 ] || fail "--evaluate --csv: exit status, expected 0"
    cat stderr tabelle.csv
    grep -qF "M�ller.zsn;Anna Berger;BG 13a;176;24;250;214;640;2,10;" tabelle.csv || fail "no CSV line for Anna"
    grep -qF "M�ller.zsn;Ben Schmidt;BG 13b;110;24;215;136;461;3,10;" tabelle.csv || fail "no CSV line for Ben"
    headless --evaluate --json latin1 >zeilen.json
    [ $? -eq 0 ] || fail "--evaluate --json: exit status, expected 0"
    [ "$(grep -c '"ok": true' zeilen.json)" = 2 ] || fail "not both files evaluated: $(cat zeilen.json)"
    headless --pdf alle.pdf latin1
    [ $? -eq 0 ] || fail "--pdf: exit status, expected 0"
    [ "$(pdfinfo alle.pdf | sed -n 's/^Pages: *//p')" = 2 ] || fail "the PDF has not two pages"
    pdftotext alle.pdf - | grep -c "^Ergebnisse für \(Anna Berger\|Ben Schmidt\) " | grep -qx 2 ||
        fail "not both students in the PDF"
    # An output named so would be written under another name: it is refused, and nothing written.
    headless --pdf "$(printf 'Kl\344sse.pdf')" latin1
    [ $? -eq 2 ] || fail "--pdf to a name that is not UTF-8: exit status, expected 2"
    grep -qF "zensio: Kl�sse.pdf: der Name der PDF-Datei enthält ungültige Zeichen" stderr || fail "no message"
    [ -z "$(ls | LC_ALL=C grep -a '^Kl.*sse\.pdf$')" ] || fail "a PDF was written: $(ls)"
    ;;
*)
    fail "unknown case $case"
    ;;
esac
echo "ok: $case"
