#!/usr/bin/env bash
# The Debian package as an administrator gets it: built by dpkg-buildpackage in a copy of the
# tree (it writes beside the tree), checked by lintian (no errors) and its AppStream file by
# appstreamcli, then unpacked into a scratch root and both programs run from there.
#   tests/package/run.sh
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
for tool in dpkg-buildpackage lintian appstreamcli dh; do
    command -v "$tool" >/dev/null || { echo "package: $tool is missing (scripts/install-deps installs it)" >&2; exit 1; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "package: $*" >&2; exit 1; }

# The tracked files only: what a clean clone holds.
mkdir "$work/src"
(cd "$root" && git ls-files -z | xargs -0 cp --parents -t "$work/src")
(cd "$work/src" && dpkg-buildpackage -us -uc -b >"$work/build.log" 2>&1) ||
    { tail -40 "$work/build.log" >&2; fail "dpkg-buildpackage failed"; }
deb=$(ls "$work"/zem-admin-hotkeys_*.deb)

lintian --fail-on error --tag-display-limit 0 --display-info "$deb" >"$work/lintian.log" 2>&1 ||
    { cat "$work/lintian.log" >&2; fail "lintian reports errors"; }
grep -v "^running with root privileges" "$work/lintian.log" | sed "s/^/package: lintian says: /" || true
dpkg-deb -f "$deb" Maintainer | grep -q '@example.invalid>$' || fail "the maintainer's address is not under .invalid"
dpkg-deb --ctrl-tarfile "$deb" | tar -xO ./conffiles | grep -qx /etc/zem/keyshortcutrc ||
    fail "the system hotkeys file is no conffile"

dpkg-deb -x "$deb" "$work/root"
appstreamcli validate --no-net "$work/root/usr/share/metainfo/org.zem.AdminHotkeys.metainfo.xml" >/dev/null ||
    fail "the AppStream file does not validate"
[ -f "$work/root/usr/share/bash-completion/completions/zem-hotkeys" ] || fail "no bash completion"
mkdir "$work/user"
export ZEM_SYSTEM_DIR="$work/root/etc/zem" ZEM_USER_DIR="$work/user"
listed=$(env -u DISPLAY "$work/root/usr/bin/zem-hotkeys" list)
grep -q "^Super|space	ZEMWM_TOGGLE_KB	system$" <<<"$listed" || fail "the packaged zem-hotkeys did not read the packaged system file"
echo "package: 1 passed, 0 failed"
