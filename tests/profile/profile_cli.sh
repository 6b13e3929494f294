#!/usr/bin/env bash
# trazemo-profile as a user runs it: exit statuses, what goes to which stream,
# and a plot drawn with no display at all.
#
#   profile_cli.sh PROGRAM
set -u
profile=${1:?usage: profile_cli.sh PROGRAM}
source "$(dirname "$0")/../support/checks.sh" profile_cli
scratch
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM

# Runs the program with standard output and error in $work/out and $work/err,
# its exit status in $status.
run() {
    "$profile" "$@" >"$work/out" 2>"$work/err"
    status=$?
}

# A refused command line: status 2, one line on standard error naming OPTION,
# nothing on standard output.
refused() {
    local option=$1 expects=$2
    shift 2
    run "$@"
    [ "$status" -eq 2 ] || fail "$*: status $status"
    [ ! -s "$work/out" ] || fail "$*: wrote to standard output: $(head -c 200 "$work/out")"
    [ "$(wc -l <"$work/err")" -eq 1 ] || fail "$*: not one line: $(cat "$work/err")"
    grep -q -- "$option $expects" "$work/err" || fail "$*: the error line does not name $option: $(cat "$work/err")"
}

# A bad argument.
refused --zo "expects FROM:TO:COUNT" --zo 1:2

# A winding whose current sheet cannot be built, with the sheet asked for: a
# radius or a length that is 0 in metres, n·I beyond the double range.
refused --models "expects a winding whose current sheet can be built" --models sheet --radius 1e-323
refused --models "expects a winding whose current sheet can be built" --models sheet --length 1e-323
refused --models "expects a winding whose current sheet can be built" --models sheet --turns 1e300 --current 1e10
refused --models "expects a winding whose current sheet can be built" --models sheet --turns 1e300 --current 1e10 \
    --step 1e300
refused --step-sweep "expects a winding whose current sheet can be built" --step-sweep 1:0.1:3 --radius 1e-323

# A sweep with a plot: CSV on standard output, nothing on standard error (not a
# terminal: no progress bar), a PNG of the requested size.
run --zo -40:40:9 --step 0.1 --plot "$work/plot.png" --plot-size 500x300
[ "$status" -eq 0 ] || fail "a sweep with a plot: status $status"
[ "$(head -1 "$work/out")" = "zo_cm,ro_cm,bt_mT,br_mT,bz_mT,b_mT" ] || fail "header: $(head -1 "$work/out")"
[ "$(wc -l <"$work/out")" -eq 10 ] || fail "expected 9 points"
[ ! -s "$work/err" ] || fail "standard error: $(cat "$work/err")"
signature="$(head -c 24 "$work/plot.png" | od -An -tx1 | tr -d ' \n')"
[ "${signature:0:16}" = "89504e470d0a1a0a" ] || fail "not a PNG"
# Width and height are the first two big-endian words of the IHDR chunk.
[ "${signature:32:16}" = "000001f40000012c" ] || fail "PNG is not 500x300: ${signature:32:16}"

# The models at one point with a range-less plot refused; a model plot as SVG.
refused --plot "expects a range" --zo 5 --ro 4 --models helix,sheet --plot "$work/p.svg"
run --ro 0:20:5 --step 0.1 --models helix,sheet,ideal --plot "$work/models.svg"
[ "$status" -eq 0 ] || fail "a model plot: status $status"
[ "$(wc -l <"$work/out")" -eq 6 ] || fail "expected 5 points with --models"
[ ! -s "$work/err" ] || fail "standard error with --models: $(cat "$work/err")"
grep -q "lámina de corriente (exacta)" "$work/models.svg" || fail "the model plot's legend"

# A lab's measured points: a bad line refuses the file with its name and
# line, status 2 and nothing written; a good file is fitted, its report and
# its plot written.
printf 'zo_cm;bz_mT;u_mT\r\n-20;6,3;0,05\r\n0;6,95;0\r\n' >"$work/bad.csv"
run --measured "$work/bad.csv" --fit current --fit-report "$work/bad-report.csv"
[ "$status" -eq 2 ] || fail "a bad measured file: status $status"
[ ! -s "$work/out" ] || fail "a bad measured file: wrote to standard output"
[ ! -e "$work/bad-report.csv" ] || fail "a bad measured file: wrote the report"
[ "$(cat "$work/err")" = "trazemo-profile: $work/bad.csv, line 3: the uncertainty '0' is not above 0" ] ||
    fail "a bad measured file: $(cat "$work/err")"
printf '# probe\nzo_cm,bz_mT,u_mT\n-30,3.45,0.02\n-20,6.29,0.02\n-10,6.72,0.02\n0,6.95,0.02\n10,6.79,0.02\n20,6.41,0.02\n30,3.61,0.02\n' \
    >"$work/lab.csv"
run --measured "$work/lab.csv" --fit current,offset --fit-report "$work/report.csv" --plot "$work/lab.png"
[ "$status" -eq 0 ] || fail "a measured file with a fit: status $status: $(cat "$work/err")"
[ "$(head -1 "$work/out")" = "zo_cm,ro_cm,br_sheet_mT,bz_sheet_mT,b_sheet_mT,measured_mT,residual_mT" ] ||
    fail "measured header: $(head -1 "$work/out")"
[ "$(wc -l <"$work/out")" -eq 8 ] || fail "expected 7 measured points"
[ "$(cut -d, -f1,4 "$work/report.csv" | tr '\n' ' ')" = "parameter,unit current,A offset,cm chi2_per_dof, points, " ] ||
    fail "the fit report: $(cat "$work/report.csv")"
[ "$(head -c 8 "$work/lab.png" | od -An -tx1 | tr -d ' \n')" = "89504e470d0a1a0a" ] || fail "the measured plot is not a PNG"

# The same points as a student's spreadsheet writes them: metres from one end
# of the winding (its middle at 0.3 m), gauss, sep=;, decimal commas and a
# trailing separator; --origin 30 gives the centred file's fit, and
# --csv-decimal-comma writes the lines and the report with ';' and ','.
printf 'sep=;\r\nposition_m;B_gauss;u (mT);\r\n0;34,5;0,02;\r\n0,1;62,9;0,02;\r\n0,2;67,2;0,02;\r\n0,3;69,5;0,02;\r\n0,4;67,9;0,02;\r\n0,5;64,1;0,02;\r\n0,6;36,1;0,02;\r\n' \
    >"$work/student.csv"
run --measured "$work/student.csv" --origin 30 --fit current,offset --fit-report "$work/student-report.csv"
[ "$status" -eq 0 ] || fail "a student's file with --origin: status $status: $(cat "$work/err")"
cmp -s "$work/report.csv" "$work/student-report.csv" ||
    fail "--origin: a different fit: $(cat "$work/student-report.csv") against $(cat "$work/report.csv")"
run --measured "$work/student.csv" --origin 30 --csv-decimal-comma --fit current,offset --fit-report "$work/comma-report.csv"
[ "$status" -eq 0 ] || fail "--csv-decimal-comma: status $status: $(cat "$work/err")"
[ "$(head -2 "$work/out" | tail -1 | cut -d';' -f1,6)" = "-30;3,450" ] ||
    fail "--csv-decimal-comma: $(head -2 "$work/out")"
[ "$(head -1 "$work/comma-report.csv")" = "parameter;value;uncertainty;unit" ] ||
    fail "--csv-decimal-comma report: $(cat "$work/comma-report.csv")"

finish "trazemo-profile behaves as a command-line tool"
