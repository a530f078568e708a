#!/bin/sh
# The host program's railing jobs: write each style, read the text back,
# and refuse what is not a railing text.
set -u
host="$1"
work="$2"
mkdir -p "$work"
fail=0
check() { # description, then the condition's exit status
    if [ "$2" -ne 0 ]; then echo "FAILED: $1"; fail=1; fi
}

expected='0$900$扶栏2$1$-1$0$1@0$100$扶栏1$0$-1$0$1@#0$6$0$0$起点$2$主体$顶部扶栏图元$-1@0$0$0$0$转角$2$主体$顶部扶栏图元$-1@0$-6$0$0$终点$2$主体$顶部扶栏图元$-1@#0$0$0$0$起点$0$N/A$N/A$-1@0$0$0$0$起点$7$N/A$N/A$-1@0$0$0$0$常规栏杆$2$主体$顶部扶栏图元$-1@0$100$0$0$常规栏杆$0$扶栏1$扶栏2$-1@0$100$0$0$空隙$2$N/A$N/A$-1@#1#500#1#'
"$host" railing write --style 0 > "$work/style0.txt"
check "write --style 0 succeeds" $?
[ "$(cat "$work/style0.txt")" = "$expected" ]
check "write --style 0 prints the reference text" $?

for style in 0 1 2; do
    "$host" railing write --style $style > "$work/style$style.txt"
    check "write --style $style" $?
    "$host" railing read "$work/style$style.txt" > "$work/read$style.out"
    check "read back style $style" $?
done
grep -qx "handrails 2" "$work/read0.out"; check "style 0 has two rails" $?
grep -qx "pattern 5" "$work/read0.out"; check "style 0 has five pattern entries" $?
grep -qx "width 50" "$work/read0.out"; check "style 0 width" $?
grep -qx "unit length 200" "$work/read0.out"; check "style 0 unit length" $?
grep -qx "top handrail height 900" "$work/read0.out"; check "style 0 top height" $?
grep -qx "width 180" "$work/read1.out"; check "style 1 width" $?
grep -qx "handrails 6" "$work/read2.out"; check "style 2 has six rails" $?
grep -qx "unit length 1000" "$work/read2.out"; check "style 2 unit length" $?
grep -q "name 扶栏5 profile 5" "$work/read2.out"; check "style 2 numbered rail" $?

# A style without a preset has no posts: its text does not read back.
"$host" railing write --style 7 > "$work/style7.txt" 2> "$work/style7.err"
[ $? -eq 1 ]; check "write --style 7 reports the failure" $?
[ "$(cat "$work/style7.txt")" = "###1#500#1#" ]; check "write --style 7 still prints the text" $?

printf '1#2#3#' > "$work/bad.txt"
"$host" railing read "$work/bad.txt" > "$work/bad.out" 2> "$work/bad.err"
[ $? -eq 1 ]; check "read of a malformed text fails with status 1" $?
grep -q "参数解析错误" "$work/bad.err"; check "the failure names the parse error" $?

"$host" railing read "$work/does-not-exist.txt" > /dev/null 2>&1
[ $? -eq 1 ]; check "read of a missing file fails" $?
"$host" railing read "$work" > /dev/null 2> "$work/folder.err"
[ $? -eq 1 ]; check "read of a folder fails with status 1" $?
grep -q "cannot read" "$work/folder.err"; check "the failure says the folder cannot be read" $?
"$host" railing write --style x > /dev/null 2>&1
[ $? -eq 2 ]; check "a bad style is a usage error" $?
"$host" railing frobnicate > /dev/null 2>&1
[ $? -eq 2 ]; check "an unknown railing job is a usage error" $?

exit $fail
