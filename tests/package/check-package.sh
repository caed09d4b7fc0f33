#!/usr/bin/env bash
# Checks the Debian package as an administrator would meet it: unpacked into a throw-away root,
# the installed program runs on the system's Qt, every file the desktop and the administrator
# need is in it, the program, its manual page, its AppStream release, its changelog and the
# package carry one version, and lintian, desktop-file-validate and appstreamcli find no error.
# usage: check-package.sh PACKAGE.deb
set -euo pipefail

deb=$(realpath "$1")
repository=$(cd "$(dirname "$0")/../.." && pwd)
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
failures=0

fail() {
    echo "check-package: $*" >&2
    failures=$((failures + 1))
}

field() {
    dpkg-deb --field "$deb" "$1"
}

# The control fields: the name, the section, and dependencies that dpkg-shlibdeps found.
[ "$(field Package)" = zensio ] || fail "Package is $(field Package), not zensio"
[ "$(field Section)" = education ] || fail "Section is $(field Section), not education"
depends=$(field Depends)
for library in libc6 libqt6widgets6 libqt6printsupport6 libssl3 fonts-liberation2; do
    [[ "$depends" == *"$library"* ]] || fail "Depends lacks $library: $depends"
done
version=$(field Version)
app_id=org.zensio.Zensio

# Everything the package is for, at the place the desktop and the administrator look.
expected=(
    ./usr/bin/zensio
    "./usr/share/applications/$app_id.desktop"
    ./usr/share/mime/packages/zensio.xml
    "./usr/share/metainfo/$app_id.metainfo.xml"
    ./usr/share/icons/hicolor/scalable/apps/zensio.svg
    ./usr/share/man/man1/zensio.1.gz
    ./usr/share/doc/zensio/Handbuch.pdf
    ./usr/share/doc/zensio/info_pflicht-halbjahre.pdf
    ./usr/share/doc/zensio/copyright
    ./usr/share/doc/zensio/changelog.gz
)
for size in 16 32 48 64 128 256; do
    expected+=("./usr/share/icons/hicolor/${size}x${size}/apps/zensio.png")
done
listing=$(dpkg-deb --contents "$deb")
for path in "${expected[@]}"; do
    grep -qE " ${path//./\\.}\$" <<<"$listing" || fail "the package lacks $path"
done
grep -qE '^-rwxr-xr-x root/root .* \./usr/bin/zensio$' <<<"$listing" ||
    fail "/usr/bin/zensio is not an executable owned by root"

dpkg-deb --extract "$deb" "$root"
zensio=$root/usr/bin/zensio

# The installed program, with no display, on the system's libraries.
help=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$zensio" --help) || fail "zensio --help failed"
[[ "$help" == *"zensio --evaluate [--json] DATEI..."* ]] || fail "zensio --help shows no usage: $help"
cd "$repository"
evaluation=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$zensio" --evaluate --json examples/bestanden.zsn) ||
    fail "zensio --evaluate --json failed"
[ "$evaluation" = "$(grep -F '"file": "examples/bestanden.zsn"' tests/cli/expected/evaluate.jsonl)" ] ||
    fail "the installed zensio evaluates examples/bestanden.zsn otherwise: $evaluation"

# One version everywhere.
[ "$("$zensio" --version)" = "Zensio, Version $version (Abitur ab 2026)" ] ||
    fail "zensio --version is \"$("$zensio" --version)\", the package $version"
[[ "$(zcat "$root/usr/share/man/man1/zensio.1.gz" | grep -m1 '^\.TH ')" == *" \"Zensio $version\" "* ]] ||
    fail "the manual page is not of version $version"
metainfo=$root/usr/share/metainfo/$app_id.metainfo.xml
[ "$(grep -o -m1 '<release version="[^"]*"' "$metainfo")" = "<release version=\"$version\"" ] ||
    fail "the newest AppStream release is not $version"
grep -qF "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo" ||
    fail "the AppStream metainfo does not launch $app_id.desktop"
[[ "$(zcat "$root/usr/share/doc/zensio/changelog.gz" | head -n 1)" == "zensio ($version) "* ]] ||
    fail "the changelog does not begin with version $version"

# The tools of the distribution, where they are installed.
if command -v lintian >/dev/null 2>&1; then
    lintian_output=$(lintian --display-info "$deb" 2>&1) || true
    printf '%s\n' "$lintian_output"
    if grep -q '^E: ' <<<"$lintian_output"; then
        fail "lintian reports errors"
    fi
fi
if command -v desktop-file-validate >/dev/null 2>&1; then
    desktop-file-validate "$root/usr/share/applications/$app_id.desktop" || fail "desktop-file-validate refuses the entry"
fi
if command -v appstreamcli >/dev/null 2>&1; then
    appstreamcli validate --no-net "$metainfo" || fail "appstreamcli refuses the metainfo"
fi

if [ "$failures" -ne 0 ]; then
    echo "check-package: $failures problems in $deb" >&2
    exit 1
fi
echo "check-package: $(basename "$deb") is in order"
