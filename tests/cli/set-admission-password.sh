#!/usr/bin/env bash
# `zensio --set-admission-password` through the real executable, fed by a pipe, with no display
# and a home folder of its own, so that real settings are never touched.
# usage: set-admission-password.sh ZENSIO HOME_FOLDER
set -u
zensio=$1 home=$2
rm -rf "$home"
mkdir -p "$home"

fail() {
    echo "FAIL: $*"
    exit 1
}

run() {
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_CONFIG_HOME HOME="$home" \
        "$zensio" --set-admission-password 2>"$home/stderr" >"$home/stdout"
}

settings="$home/.config/Vom lokalen Anwendungs-Assistenten generierte Anwendungen/Zensio.conf"

# An empty line changes nothing and writes no settings at all.
printf '\n' | run
status=$?
cat "$home/stderr"
[ "$status" -eq 1 ] || fail "an empty password gave exit status $status"
grep -qF "Das Passwort darf nicht leer sein." "$home/stderr" || fail "no message for the empty password"
[ ! -e "$settings" ] || fail "an empty password wrote the settings"

# Neither is a password of blanks only, nor bytes that are no UTF-8.
printf ' \t \n' | run
status=$?
[ "$status" -eq 1 ] || fail "a password of blanks gave exit status $status"
grep -qF "nicht nur aus Leerzeichen oder Tabulatoren" "$home/stderr" || fail "no message for the blanks"
printf 'gr\374n\n' | run
status=$?
[ "$status" -eq 1 ] || fail "a Latin-1 password gave exit status $status"
grep -qF "kein gültiger UTF-8-Text" "$home/stderr" || fail "no message for the Latin-1 password"
[ ! -e "$settings" ] || fail "a refused password wrote the settings"

printf 'Geh-ei-mes Wort\n' | run
status=$?
cat "$home/stderr"
[ "$status" -eq 0 ] || fail "exit status $status"
grep -qF "Das Zulassungspasswort wurde geändert." "$home/stderr" || fail "no confirmation on standard error"
[ -s "$home/stdout" ] && fail "standard output is not empty"
grep -q "Neues Zulassungspasswort" "$home/stderr" && fail "a pipe was prompted like a terminal"

[ -f "$settings" ] || fail "no settings file at $settings"
mode=$(stat -c %a "$settings")
[ "$mode" = 600 ] || fail "the settings file has mode $mode, not 600"
grep -q '^PasswordRecord="\?pbkdf2-sha256\$' "$settings" || fail "no salted record in the settings"
if grep -rqF -e "Geh-ei-mes" -e "ei-mes Wort" "$home"; then
    fail "the password stands in clear text under the home folder"
fi
echo "ok"
