# Reads the public headers, then the demangled exports; see check_exports.sh.
#
# A name is held as the export table shows it, less the parameters: "showAbout" for a TQUI_FUNCTION,
# "zel::sendCommand()" for any other function, "TqUI::g_cursor" for a variable. Overloads are counted.
# The headers are taken to be formatted by scripts/format.

function fail(message) {
    print message > "/dev/stderr"
    failed = 1
}

function declaredName(line) {
    match(line, /(operator(\(\)|[^ (]+)|~?[A-Za-z_][A-Za-z0-9_]*)[(;]/)
    return substr(line, RSTART, RLENGTH - 1)
}

# The compiler is free to export what it writes itself, and what is defined in the header.
function beginClass(name) {
    class = scope name
    optional["vtable for " class] = optional["typeinfo for " class] = 1
    optional[class "::" name "()"] = optional[class "::~" name "()"] = optional[class "::operator=()"] = 1
}

function readMember(declaration,    name) {
    name = class "::" declaredName(declaration) "()"
    if (declaration ~ /[{}]$|= default;$/)
        optional[name] = 1
    else if (declaration !~ /= (0|delete);$/)
        declared[name]++
}

from == "dll" {
    sub(/\[abi:[a-z0-9]*\]/, "")
    sub(/\(.*/, "()")
    exported[$0]++
    next
}

{ sub(/ *\/\/.*/, "") }
FNR == 1 || /^}$/ { scope = "" }
/^namespace / { scope = $2 "::" }
/^(class|struct) TQUI_API / { beginClass($3) }
/^};/ { class = "" }
/^TQUI_FUNCTION / { declared[declaredName($0)]++ }
/^TQUI_API / { declared[scope declaredName($0) "()"]++ }
/^extern TQUI_API / { declared[scope declaredName($0)]++ }

class && (member || /^    [^ ].*\(/) {
    member = member $0
    if (/[;{}]$/) {
        readMember(member)
        member = ""
    }
}

END {
    for (name in exported) {
        count += exported[name]
        if (!(name in optional) && exported[name] > (name in declared ? declared[name] : 0))
            fail(name " is exported but not declared")
    }
    for (name in declared)
        if (declared[name] > exported[name])
            fail(name " is declared but not exported")
    if (!failed)
        print count " exports agree"
    exit failed
}
