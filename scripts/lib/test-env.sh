# The environment the tests run in, for scripts/test and for a shell running single tests by hand
# (`source scripts/lib/test-env.sh`): widgets offscreen, the sanitizers' options and suppressions.
_larkspur_top="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:strict_string_checks=1"
export LSAN_OPTIONS="suppressions=$_larkspur_top/tests/support/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export TSAN_OPTIONS="halt_on_error=1:second_deadlock_stack=1:suppressions=$_larkspur_top/tests/support/tsan.supp"
unset _larkspur_top
