#!/usr/bin/env bash
# tools/ensure-packages against a pretend package database: dpkg-query, apt-get and sudo are
# stand-ins on PATH. Every package counts as installed except those in the file "absent";
# apt's plan (apt-get -s) removes an installed package where the file "conflicts" pairs it
# with one asked for ("<asked> <removed>"), as the two variants of LibreOffice exclude each
# other. Every call of apt-get is written to "apt.log".
set -euo pipefail
script="${1:?usage: ensure_packages_test.sh <source folder>}/tools/ensure-packages"
fake="$(mktemp -d)"
trap 'rm -rf -- "$fake"' EXIT
mkdir "$fake/bin"

cat >"$fake/bin/dpkg-query" <<'STANDIN'
#!/usr/bin/env bash
name="${!#}"
grep -qx -- "$name" "$FAKE_DB/absent" && exit 1
printf 'install ok installed'
STANDIN
cat >"$fake/bin/apt-get" <<'STANDIN'
#!/usr/bin/env bash
echo "$*" >>"$FAKE_DB/apt.log"
[ "$1" = "-s" ] || exit 0
for asked in "$@"; do
  case "$asked" in -*|install) continue ;; esac
  echo "Inst $asked (1.0 Debian:12/stable [amd64])"
  while read -r wanted removed; do
    if [ "$wanted" = "$asked" ] && ! grep -qx -- "$removed" "$FAKE_DB/absent"; then
      echo "Remv $removed [1.0]"
    fi
  done <"$FAKE_DB/conflicts"
done
STANDIN
printf '#!/usr/bin/env bash\nexec "$@"\n' >"$fake/bin/sudo"
chmod +x "$fake/bin/"*

failures=0
# machine <name> <absent packages...>: a new pretend machine on which the next checks run.
machine() {
  echo "--- $1"
  shift
  printf '%s\n' "$@" >"$fake/absent"
  cat >"$fake/conflicts" <<'PAIRS'
libreoffice-writer-nogui libreoffice-writer
libreoffice-writer-nogui libreoffice-calc
libreoffice-calc-nogui libreoffice-writer
libreoffice-calc-nogui libreoffice-calc
libreoffice-writer libreoffice-writer-nogui
libreoffice-calc libreoffice-calc-nogui
PAIRS
  : >"$fake/apt.log"
}
conflicting() { echo "$1 $2" >>"$fake/conflicts"; }
# run <expected exit status>: the script with "test", its output kept in "out".
run() {
  local status=0
  FAKE_DB="$fake" PATH="$fake/bin:$PATH" "$script" test >"$fake/out" 2>&1 || status=$?
  if [ "$status" -ne "$1" ]; then
    echo "FAILED: exit status $status, expected $1"; cat "$fake/out"; failures=$((failures + 1))
  fi
}
fail() { echo "FAILED: $*"; echo "output:"; cat "$fake/out"; echo "apt-get calls:"; cat "$fake/apt.log"; failures=$((failures + 1)); }
installs() { grep -q -- "^install .*--no-remove.* $1\( \|$\)" "$fake/apt.log" || fail "$1 not installed"; }
installsNothing() { ! grep -q '^install' "$fake/apt.log" || fail "a package was installed"; }
asksAptNothing() { [ ! -s "$fake/apt.log" ] || fail "apt-get was called"; }
says() { grep -q -- "$1" "$fake/out" || fail "the output does not say \"$1\""; }

machine "a club's machine with the desktop LibreOffice: nothing to install" \
  libreoffice-writer-nogui libreoffice-calc-nogui libreoffice-core-nogui
run 0
asksAptNothing

machine "everything there, the variant without a user interface" libreoffice-writer libreoffice-calc
run 0
asksAptNothing

machine "no LibreOffice at all: the variant without a user interface comes" \
  libreoffice-writer libreoffice-calc libreoffice-writer-nogui libreoffice-calc-nogui
run 0
installs libreoffice-writer-nogui
installs libreoffice-calc-nogui

machine "the desktop word processor without the spreadsheet: the desktop spreadsheet comes" \
  libreoffice-writer-nogui libreoffice-calc-nogui libreoffice-calc
run 0
installs libreoffice-calc
! grep -q 'nogui' <(grep '^install' "$fake/apt.log") || fail "a variant without a user interface was installed"

machine "a missing package that would take an installed one away: refused, nothing installed" \
  libreoffice-writer-nogui libreoffice-calc-nogui tmux
conflicting tmux screen
run 1
installsNothing
says "apt would remove what is installed here: screen"
says "Not installed: tmux"

machine "a build package missing, as on a fresh machine" ccache
run 0
installs ccache

[ "$failures" -eq 0 ] || { echo "$failures failed"; exit 1; }
echo "all passed"
