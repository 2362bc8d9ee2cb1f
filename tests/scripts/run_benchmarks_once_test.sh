#!/usr/bin/env bash
# tools/run-benchmarks-once on a build folder of stand-in benchmark programs, which report what
# a benchmark program reports (its console lines, its cases in JSON) and do what the trial
# plants (FAKE_PLANT): the check passes however slow the machine makes the cases, and fails on
# each kind of regression it checks: a case's error, the peak memory, the work of a pass (its
# allocations, its disk bytes, the records it reads and writes of a table) above its budget or
# far below it (a counter that stops counting, a table in the budget no longer read), the syncs
# and renames of a save, a case gone, a case or a table without a budget; and, asked for with
# ZANDOR_BENCH_GOALS=1, a time goal missed in three runs. The budgets it writes from a run
# (--write-budgets) keep that run and fail a table read a twentieth more; it names the counts
# that rose and fell against the budgets it replaces, writes a rise or a fall below the floor
# only with its reason, and never a count that fell to nothing.
set -euo pipefail
script="${1:?usage: run_benchmarks_once_test.sh <source folder>}/tools/run-benchmarks-once"
fake="$(mktemp -d)"
trap 'rm -rf -- "$fake"' EXIT
mkdir "$fake/build"

# bench_<name>_bench: its cases as "<case> <counter>=<value> ..." in FAKE_CASES_<name>.
# FAKE_PLANT: "error" (a case reports one), "memory" (60 MB), "slow" (every pass slow, as on a
# busy machine), "slow-once" (the first run of the program slow), "uncounted-reads" (the
# engine's read counter stopped: no table reports records read, as a table with none read does
# not), or "<counter>=<value>" (that count changed).
cat >"$fake/standin" <<'STANDIN'
#!/usr/bin/env bash
name="$(basename "$0")"; out=""
for a in "$@"; do case "$a" in --benchmark_out=*) out="${a#*=}" ;; esac; done
runs="$FAKE_DIR/$name.runs"; echo run >>"$runs"
slow=no
[ "${FAKE_PLANT:-}" = slow ] && slow=yes
[ "${FAKE_PLANT:-}" = slow-once ] && [ "$(wc -l <"$runs")" -le 2 ] && slow=yes  # its run once, its first usual run
[ "${FAKE_PLANT:-}" = memory ] && python3 -c 'x = b"\1" * (60 << 20)'
json='{"benchmarks": ['; sep=""
while read -r case counters; do
  [ -n "$case" ] || continue
  fastest=400; [ "$slow" = yes ] && fastest=900
  fields="\"goal ms\": 600, \"fastest ms\": $fastest"
  for c in $counters; do
    key="${c%%=*}"; value="${c#*=}"
    [ "${FAKE_PLANT:-}" = uncounted-reads ] && [ "${key#read_}" != "$key" ] && continue
    [ "${FAKE_PLANT:-}" = "$c" ] || case "${FAKE_PLANT:-}" in "$key="*) value="${FAKE_PLANT#*=}" ;; esac
    fields="$fields, \"${key//_/ }\": $value"
    [ "$key" != "${key//_/ }" ] && fields="$fields, \"$key\": $value"
  done
  error=""
  [ "${FAKE_PLANT:-}" = error ] && error="the screens did not take the keys as meant"
  [ "$slow" = yes ] && [ "${ZANDOR_BENCH_GOALS:-}" = 1 ] && error="goal missed: the fastest pass took $fastest ms, the goal is 600 ms (noise 20 %)"
  if [ -n "$error" ]; then
    echo "$case/iterations:3 ERROR OCCURRED: '$error'"
    fields="$fields, \"error_occurred\": true, \"error_message\": \"$error\""
  else
    echo "$case/iterations:3 $fastest ms $counters"
  fi
  json="$json$sep{\"name\": \"$case/iterations:3\", $fields}"; sep=", "
done <<<"$(eval echo "\"\${FAKE_CASES_${name//[^a-z]/_}}\"" | tr ';' '\n')"
[ -n "$out" ] && echo "$json]}" >"$out"
exit 0
STANDIN
chmod +x "$fake/standin"
for program in bench_numbering_bench bench_saves_bench bench_other_bench; do
  ln -s "$fake/standin" "$fake/build/$program"
done
numbering="BM_Numbering allocations=1000 disk_bytes=100 read_CAT=5000 written_CAT=1000 read_KLAS=40 read_VRK=90"
export FAKE_CASES_bench_numbering_bench="$numbering;BM_Esc allocations=50 disk_bytes=0"
export FAKE_CASES_bench_saves_bench="BM_Save syncs_per_save=1 renames_per_save=1"
export FAKE_CASES_bench_other_bench="BM_Other allocations=10"
cat >"$fake/budgets" <<'BUDGETS'
# program               case          counter           most
bench_numbering_bench   BM_Numbering  allocations       1200
bench_numbering_bench   BM_Numbering  disk bytes        120
bench_numbering_bench   BM_Numbering  read CAT          5252
bench_numbering_bench   BM_Numbering  written CAT       1052
bench_numbering_bench   BM_Numbering  read KLAS         44
bench_numbering_bench   BM_Numbering  read VRK          100
bench_numbering_bench   BM_Esc        allocations       60
bench_saves_bench       BM_Save       syncs_per_save    1
bench_saves_bench       BM_Save       renames_per_save  1
bench_other_bench       BM_Other      allocations       20
BUDGETS

failures=0
# trial <expected exit status> <what the output says> <plant> [<name>=<value> | --<flag> ...]:
# one run of the check with FAKE_PLANT=<plant>, the further settings and the flags given.
trial() {
  local expected="$1" says="$2" plant="$3" status=0
  shift 3
  rm -f "$fake"/*.runs
  local settings=() flags=()
  for a in "$@"; do case "$a" in --*) flags+=("$a") ;; *) settings+=("$a") ;; esac; done
  env FAKE_DIR="$fake" FAKE_PLANT="$plant" ZANDOR_BENCH_BUDGETS="$fake/budgets" "${settings[@]}" \
    "$script" "${flags[@]}" "$fake/build" >"$fake/out" 2>&1 || status=$?
  if [ "$status" -ne "$expected" ] || ! grep -q -- "$says" "$fake/out"; then
    echo "FAILED: plant \"$plant\" $*: exit status $status (expected $expected), output without \"$says\":"
    cat "$fake/out"
    failures=$((failures + 1))
  else
    echo "ok: plant \"$plant\" $*: $says"
  fi
}

trial 0 "every budget kept" ""
trial 0 "BM_Numbering .*fastest 900.0 ms, goal 600 ms" slow
trial 0 "bench_numbering_bench .*2 cases, every count within its budget" slow
trial 1 "FAILED bench_numbering_bench: a case reported an error" error
trial 1 "peak memory [0-9]* MB, more than 48 MB" memory
trial 1 "FAILED bench_numbering_bench BM_Numbering: allocations 2,000, more than its budget of 1,200" allocations=2000
trial 1 "FAILED bench_numbering_bench BM_Numbering: disk bytes 200, more than its budget of 120" disk_bytes=200
trial 1 "FAILED bench_numbering_bench BM_Esc: allocations 100, more than its budget of 60" allocations=100
trial 1 "FAILED bench_saves_bench BM_Save: syncs_per_save 2, more than its budget of 1" syncs_per_save=2
trial 1 "FAILED bench_saves_bench BM_Save: renames_per_save 2, more than its budget of 1" renames_per_save=2
# A phase that reads CAT once more (a sixth more), and one that writes its records twice.
trial 1 "FAILED bench_numbering_bench BM_Numbering: read CAT 5,800, more than its budget of 5,252" read_CAT=5800
trial 1 "FAILED bench_numbering_bench BM_Numbering: written CAT 2,000, more than its budget of 1,052" written_CAT=2000
trial 0 "every budget kept" read_CAT=5252
# Far less work than the budget: the floor is half what the budget was written from (5,000 of
# CAT's 5,252, 952 of the 1,200 allocations), and a table the budget names is read at least once.
trial 0 "every budget kept" read_CAT=2500
trial 1 "FAILED bench_numbering_bench BM_Numbering: read CAT 2,499, less than its floor of 2,500 (its budget: 2,500 to 5,252)" read_CAT=2499
trial 1 "FAILED bench_numbering_bench BM_Numbering: allocations 400, less than its floor of 476 (its budget: 476 to 1,200)" allocations=400
trial 1 "FAILED bench_numbering_bench BM_Numbering: .*read VRK 0, less than its floor of 47 (its budget: 47 to 100)" "" \
  FAKE_CASES_bench_numbering_bench="${numbering% read_VRK=90};BM_Esc allocations=50 disk_bytes=0"
# The engine's read counter stopped, and the entries are read twice (a tenth more allocations
# and bytes, within their budgets): every table read is under its floor.
trial 1 "FAILED bench_numbering_bench BM_Numbering: read CAT 0, less than its floor of 2,500 (its budget: 2,500 to 5,252); read KLAS 0, less than its floor of 20 (its budget: 20 to 44); read VRK 0" \
  uncounted-reads FAKE_CASES_bench_numbering_bench="${numbering/allocations=1000 disk_bytes=100/allocations=1100 disk_bytes=110};BM_Esc allocations=50 disk_bytes=0"
# A table it reads without a budget.
trial 1 "FAILED bench_numbering_bench BM_Numbering: read ZD\* 3, a table without a budget" "" \
  FAKE_CASES_bench_numbering_bench="$numbering read_ZD*=3;BM_Esc allocations=50 disk_bytes=0"
trial 1 "FAILED bench_numbering_bench BM_Esc: the case is not there" "" \
  FAKE_CASES_bench_numbering_bench="$numbering"
trial 1 "FAILED bench_other_bench BM_Other/20: the case has no budget" "" \
  FAKE_CASES_bench_other_bench="BM_Other allocations=10;BM_Other/20 allocations=10 read_INZ=7"
trial 1 "bench_other_bench *BM_Other/20 *read INZ *10 *# 7" "" \
  FAKE_CASES_bench_other_bench="BM_Other allocations=10;BM_Other/20 allocations=10 read_INZ=7"
trial 1 "FAILED bench_numbering_bench: a goal was missed in every run" slow ZANDOR_BENCH_GOALS=1
trial 0 "every goal met" slow-once ZANDOR_BENCH_GOALS=1
trial 0 "every goal met" "" ZANDOR_BENCH_GOALS=1

# The budgets written from a run: kept by that run, a CAT read a sixth more fails them.
cp "$fake/budgets" "$fake/budgets.hand"
trial 0 "the budgets written to $fake/budgets" "" --write-budgets
grep -q '^bench_numbering_bench *BM_Numbering *read CAT *5252 *# 5,000$' "$fake/budgets" ||
  { echo "FAILED: the budgets written:"; cat "$fake/budgets"; failures=$((failures + 1)); }
trial 0 "every budget kept" ""
trial 1 "FAILED bench_numbering_bench BM_Numbering: read CAT 5,800, more than its budget of 5,252" read_CAT=5800
cp "$fake/budgets.hand" "$fake/budgets"

# budgets_are <what> <grep pattern> ...: each pattern a line of the budgets file, else a failure.
budgets_are() {
  local what="$1" pattern
  shift
  for pattern in "$@"; do
    grep -q -- "$pattern" "$fake/budgets" && continue
    echo "FAILED: $what, the budgets without \"$pattern\":"; cat "$fake/budgets"
    failures=$((failures + 1)); return
  done
  echo "ok: $what"
}
# Written anew against the budgets they replace: a count that rose is named and written only
# with its reason, which stays above the case's lines; one that fell is named.
trial 1 "FAILED: the budgets were not written: a budget is raised, or lowered below its floor, only with its reason" \
  read_CAT=5800 --write-budgets
trial 1 "^  bench_numbering_bench BM_Numbering: read CAT 5,800, more than its budget of 5,252$" read_CAT=5800 --write-budgets
cmp -s "$fake/budgets" "$fake/budgets.hand" || { echo "FAILED: the budgets were written without a reason"; failures=$((failures + 1)); }
trial 1 "a reason given for a case whose counts did not rise" read_CAT=5800 --write-budgets \
  "--why=BM_Numbering: the numbering reads the classes' cages" "--why=BM_Esc: no reason"
why='# why: the numbering reads the cages of a class again (read CAT 5,800, more than its budget of 5,252)'
trial 0 "the budgets written to $fake/budgets" read_CAT=5800 --write-budgets \
  "--why=BM_Numbering: the numbering reads the cages of a class again"
budgets_are "the rise written with its reason" "^$why$" '^bench_numbering_bench *BM_Numbering *read CAT *6092 *# 5,800$'
[ "$(grep -m1 -B1 '^bench_numbering_bench *BM_Numbering ' "$fake/budgets" | head -1)" = "$why" ] ||
  { echo "FAILED: the reason is not above the case's lines:"; cat "$fake/budgets"; failures=$((failures + 1)); }
trial 0 "the budgets written to $fake/budgets" read_CAT=5800 --write-budgets
budgets_are "the reason kept by the next writing" "^$why$"
cp "$fake/budgets.hand" "$fake/budgets"
# A count far below its floor is lowered only with its reason, as a rise is raised.
trial 1 "^  bench_numbering_bench BM_Numbering: read CAT 2,000, less than its floor of 2,500 (its budget: 2,500 to 5,252)$" \
  read_CAT=2000 --write-budgets
trial 1 "a budget is raised, or lowered below its floor, only with its reason" read_CAT=2000 --write-budgets
cmp -s "$fake/budgets" "$fake/budgets.hand" || { echo "FAILED: a fall was written without a reason"; failures=$((failures + 1)); }
fell='# why: the numbering reads each class once (read CAT 2,000, less than its floor of 2,500 (its budget: 2,500 to 5,252))'
trial 0 "the budgets written to $fake/budgets" read_CAT=2000 --write-budgets \
  "--why=BM_Numbering: the numbering reads each class once"
budgets_are "the fall written with its reason" "^$fell$" '^bench_numbering_bench *BM_Numbering *read CAT *2102 *# 2,000$'
trial 0 "every budget kept" read_CAT=2000
cp "$fake/budgets.hand" "$fake/budgets"
# The engine's read counter stopped and the entries are read twice: the tables' counts fell to
# nothing, which is never written, with a reason or without, so the next check still fails.
stopped=(uncounted-reads FAKE_CASES_bench_numbering_bench="${numbering/allocations=1000 disk_bytes=100/allocations=1100 disk_bytes=110};BM_Esc allocations=50 disk_bytes=0")
trial 1 "^  bench_numbering_bench BM_Numbering: read KLAS 0, less than its floor of 20 (its budget: 20 to 44)$" \
  "${stopped[@]}" --write-budgets
trial 1 "a count that fell to nothing is no budget" "${stopped[@]}" --write-budgets \
  "--why=BM_Numbering: the numbering reads less"
cmp -s "$fake/budgets" "$fake/budgets.hand" || { echo "FAILED: a count that fell to nothing was written"; failures=$((failures + 1)); }
trial 1 "FAILED bench_numbering_bench BM_Numbering: read CAT 0, less than its floor" "${stopped[@]}"
cp "$fake/budgets.hand" "$fake/budgets"

[ "$failures" -eq 0 ] || { echo "$failures failed"; exit 1; }
echo "all passed"
