#!/usr/bin/env bash
# `zensio --pdf` and `zensio --print` through the real executable, with no display at all.
# usage: report-commands.sh ZENSIO SOURCE_DIR WORKDIR CASE
set -u
zensio=$1 source=$2 work=$3 case=$4
examples=$source/examples
rm -rf "$work"
mkdir -p "$work"
cd "$work" || exit 1

fail() {
    echo "FAIL: $*"
    exit 1
}

# Runs zensio without a display; its standard error lands in $work/stderr.
headless() {
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$zensio" "$@" 2>"$work/stderr"
}

expect_status() {
    local expected=$1 actual=$2
    cat "$work/stderr"
    [ "$actual" -eq "$expected" ] || fail "exit status $actual, expected $expected"
}

expect_message() {
    grep -qF -- "$1" "$work/stderr" || fail "no message \"$1\" on standard error"
}

case $case in
pdf-of-example)
    today=$(date +%d.%m.%y)
    headless --pdf bericht.pdf "$examples/bestanden.zsn"
    expect_status 0 $?
    pages=$(pdfinfo bericht.pdf | sed -n 's/^Pages: *//p')
    [ "$pages" = 1 ] || fail "the PDF has $pages pages"
    tomorrow=$(date +%d.%m.%y)
    # Each line, its blanks collapsed, must be a whole line of the page, in this order.
    expected=$(
        cat <<LINES
bestanden.zsn Anna Berger
Ergebnisse des Zensios - Druckversion
Ergebnisse für Anna Berger Klasse: BG 13a
Q1 Q2 Q3 Q4
LK/GK Fach Punkte Wert. Punkte Wert. Punkte Wert. Punkte Wert.
1.LK Deu 11 o 12 o 10 o 13 o
2.LK PI 9 o 10 o 11 o 12 o
1.GK Mat 8 x 7 x 9 x 9 x
2.GK Ge 12 x 11 x 13 x 12 x
3.GK Eng 10 x 11 x 11 x 12 x
4.GK Phy 7 x 8 x 8 x 9 x
5.GK Reli 13 12 x 14 x 13
6.GK PoWi 10 x 11 x 10 11
7.GK TL 9 9 10 x 11 x
8.GK TW-Er 12
9.GK Sport 13 Attest 14 12
10.GK D.Lit 12 x 13 x
11.GK NB
Abiturprüfung
LK/GK Fach schrftl mdl
1.LK Deu 11
2.LK PI 9
schftl GK Mat 8 10
mdl GK Ge 12
Präsentation Eng 13
Summe: 214
Auswertung
Punkte
LK: 176
GK: 250
Gesamt: 640
Durchschnittsnote: 2.10
Das Abitur ist bestanden!
Hinweise bzgl. der Kurswertung:
o - Wertung fließt in den LK-Bereich ein
x - Wertung fließt in den GK-Bereich ein
Erstellt mit Zensio 2.0 - Abiturberechnung DATE Seite -1-
LINES
    )
    pdftotext -layout bericht.pdf - | sed -e 's/[[:space:]]\+/ /g' -e 's/^ //' -e 's/ $//' | grep -v '^$' >page.txt
    line_no=0
    while IFS= read -r line; do
        found=0
        for date in "$today" "$tomorrow"; do
            wanted=${line/DATE/$date}
            next=$(tail -n +"$((line_no + 1))" page.txt | grep -nxF -- "$wanted" | head -n 1 | cut -d: -f1)
            if [ -n "$next" ]; then
                line_no=$((line_no + next))
                found=1
                break
            fi
        done
        [ "$found" = 1 ] || { cat page.txt; fail "missing or out of order: $line"; }
    done <<<"$expected"
    ;;
pdf-of-unreadable-file)
    headless --pdf bericht.pdf "$source/tests/file/errors/abgeschnitten-in-zeile-11.zsn"
    expect_status 1 $?
    expect_message "Unerwartetes Dateiformat."
    headless --pdf bericht.pdf fehlt.zsn
    expect_status 1 $?
    expect_message "zensio: fehlt.zsn: Fehler beim Öffnen des Dokuments."
    [ ! -e bericht.pdf ] || fail "a PDF was written"
    ;;
pdf-under-file-size-limit)
    # As on a full disk: the old PDF stays whole and nothing is left behind.
    echo "%PDF-1.4 OLD" >bericht.pdf
    (trap '' XFSZ; ulimit -f 17; headless --pdf bericht.pdf "$examples/bestanden.zsn")
    expect_status 1 $?
    expect_message "konnte nicht geschrieben werden"
    [ "$(cat bericht.pdf)" = "%PDF-1.4 OLD" ] || fail "the old PDF was changed"
    [ "$(ls -A | grep -v stderr)" = bericht.pdf ] || fail "files were left behind: $(ls -A)"
    ;;
non-regular-inputs)
    # Each ends at once with the one message, in every command that reads a grade file.
    mkfifo pipe.zsn
    # A folder stands for the grade files in it; a folder inside it is read as one of them.
    mkdir -p ordner.zsn/innen.zsn
    ln -s schleife-b.zsn schleife-a.zsn
    ln -s schleife-a.zsn schleife-b.zsn
    for input in pipe.zsn ordner.zsn schleife-a.zsn /dev/zero; do
        for command in "--evaluate" "--evaluate --json" "--pdf bericht.pdf"; do
            # shellcheck disable=SC2086
            timeout 10 env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$zensio" $command "$input" \
                >"$work/stdout" 2>"$work/stderr"
            status=$?
            [ "$status" -eq 1 ] || fail "$command $input: exit status $status, expected 1"
            grep -qF "Fehler beim Öffnen des Dokuments." "$work/stdout" "$work/stderr" ||
                fail "$command $input: no message"
        done
    done
    [ ! -e bericht.pdf ] || fail "a PDF was written"
    ;;
standard-output-full)
    headless --evaluate --json "$examples/bestanden.zsn" >/dev/full
    expect_status 1 $?
    expect_message "zensio: Die Ausgabe konnte nicht geschrieben werden."
    headless --evaluate "$examples/bestanden.zsn" >/dev/full
    expect_status 1 $?
    ;;
pdf-not-writable)
    headless --pdf ordner/fehlt/bericht.pdf "$examples/bestanden.zsn"
    expect_status 1 $?
    expect_message "Die PDF-Datei \"bericht.pdf\" konnte nicht geschrieben werden."
    mkdir belegt.pdf
    headless --pdf belegt.pdf "$examples/bestanden.zsn"
    expect_status 1 $?
    [ -d belegt.pdf ] || fail "the folder in the way was replaced"
    ;;
pdf-over-grade-file)
    cp "$examples/bestanden.zsn" schueler.zsn
    headless --pdf ./schueler.zsn schueler.zsn
    expect_status 2 $?
    cmp -s schueler.zsn "$examples/bestanden.zsn" || fail "the grade file was changed"
    ;;
pdf-refuses-foreign-output)
    # A shell glob makes the first grade file the output: `zensio --pdf k/*.zsn`.
    mkdir k
    cp "$examples/bestanden.zsn" k/anna.zsn
    cp "$examples/nicht-bestanden.zsn" k/ben.zsn
    headless --pdf k/*.zsn
    expect_status 2 $?
    expect_message "zensio: k/anna.zsn: der Name der PDF-Datei darf nicht auf .zsn enden"
    cmp -s k/anna.zsn "$examples/bestanden.zsn" || fail "the grade file was changed"
    # Each output is refused with its message and stays as it was, or is not made.
    echo "Notizen" >notiz.txt
    printf '%%PDF' >kurz.pdf
    for output in neu.ZSN k/Ben.Zsn notiz.txt kurz.pdf; do
        before=$(cat "$output" 2>/dev/null)
        headless --pdf "$output" "$examples/bestanden.zsn"
        expect_status 2 $?
        case $output in
        *.pdf | *.txt) expect_message "zensio: $output: die Datei ist keine PDF-Datei und wird nicht überschrieben" ;;
        *) expect_message "zensio: $output: der Name der PDF-Datei darf nicht auf .zsn enden" ;;
        esac
        [ "$(cat "$output" 2>/dev/null)" = "$before" ] || fail "$output was changed"
    done
    [ ! -e neu.ZSN ] || fail "neu.ZSN was made"
    # An older PDF and an empty file are replaced.
    headless --pdf alt.pdf "$examples/nicht-bestanden.zsn"
    expect_status 0 $?
    : >leer.pdf
    for output in alt.pdf leer.pdf; do
        headless --pdf "$output" "$examples/bestanden.zsn"
        expect_status 0 $?
        pdftotext "$output" - | grep -qF "Anna Berger" || fail "$output was not replaced by the report"
    done
    [ "$(ls -A | sort | tr '\n' ' ')" = "alt.pdf k kurz.pdf leer.pdf notiz.txt stderr " ] ||
        fail "files were left behind: $(ls -A)"
    ;;
print-without-printer)
    # No print server can be reached, so no real printer ever receives a page from this test.
    export CUPS_SERVER="$work/kein-cups.sock"
    headless --print "$examples/bestanden.zsn"
    expect_status 1 $?
    expect_message "Es ist kein Standarddrucker eingerichtet; der Bericht wurde nicht gedruckt."
    ;;
*)
    fail "unknown case $case"
    ;;
esac
echo "ok: $case"
