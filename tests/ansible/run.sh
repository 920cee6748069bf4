#!/usr/bin/env bash
# The Ansible module as a playbook runs it, on localhost against the build tree's zem-hotkeys:
# the first run changes the file, the second changes nothing, check mode changes no byte, and
# diff mode shows the lines.
#   tests/ansible/run.sh BUILD_DIR
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
command -v ansible-playbook >/dev/null || { echo "ansible: ansible-playbook is missing (scripts/install-deps installs it)" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "ansible: $*" >&2; exit 1; }

mkdir -p "$work/user" "$work/other" "$work/system" "$work/home"
printf '[ShortCutKeys]\nCtrl|Alt|z="theirs"\n' >"$work/other/keyshortcutrc"
printf '[ShortCutKeys]\nAlt|F4=ZEMWM_CLOSE\nCtrl|Alt|q=ZEMWM_EXIT\n' >"$work/system/keyshortcutrc"
export HOME="$work/home" ANSIBLE_COLLECTIONS_PATH="$root/contrib/ansible" ANSIBLE_LOCAL_TEMP="$work/home/tmp" \
    ANSIBLE_NOCOLOR=1 ANSIBLE_RETRY_FILES_ENABLED=0 ANSIBLE_PYTHON_INTERPRETER=/usr/bin/python3
play() {
    ansible-playbook -i localhost, -c local "$root/tests/ansible/playbook.yml" \
        -e "user_dir=$work/user other_dir=$work/other system_dir=$work/system zem_hotkeys=$build/src/zem-hotkeys" "$@" >"$work/out" 2>&1 ||
        { cat "$work/out" >&2; fail "the playbook failed"; }
    grep -o 'changed=[0-9]*' "$work/out" | head -1
}
user="$work/user/keyshortcutrc"

[ "$(play --check)" = "changed=2" ] || fail "check mode did not report the changes to come"
[ ! -e "$user" ] || fail "check mode created the file"
# The two writes of the desk, and the other account given the desk's set.
[ "$(play --diff)" = "changed=3" ] || fail "the first run did not change the files"
grep -q '^+Ctrl|Alt|t="x-terminal-emulator"$' "$work/out" || fail "diff mode did not show the new line"
expected='[ShortCutKeys]
Super|l=ZEMWM_LOCK
Ctrl|Alt|t="x-terminal-emulator"
Alt|F4="Disable"
Ctrl|Alt|q="Disable"'
[ "$(cat "$user")" = "$expected" ] || { cat "$user" >&2; fail "the file is not what the playbook asks for"; }
before=$(md5sum <"$user")
[ "$(play)" = "changed=0" ] || fail "the second run changed something"
[ "$(play --check --diff)" = "changed=0" ] || fail "check mode on a converged file reports a change"
[ "$(md5sum <"$user")" = "$before" ] || fail "a run without changes touched the file"
grep -q 'theirs' "$work/other/keyshortcutrc" && fail "the other account kept a binding of its own"
# The reading module is documented as ansible-doc shows it.
ansible-doc -t module zem.desktop.zem_hotkeys_info >"$work/doc" 2>&1 || { cat "$work/doc" >&2; fail "ansible-doc cannot read zem_hotkeys_info"; }
grep -q 'Returns the bindings of a hotkeys file' "$work/doc" || fail "ansible-doc does not describe zem_hotkeys_info"
echo "ansible: 1 passed, 0 failed"
