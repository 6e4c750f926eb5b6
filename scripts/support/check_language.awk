# Reads the sources, then the language file; see check_language.sh.
#
# A look-up is a run of exactly two string literals with a comma between them: the key and its English default.
# Keys are held in lower case, texts as a language file writes them.

function fail(message) {
    print message > "/dev/stderr"
    failed = 1
}

function asInFile(text) {
    gsub(/%/, "%%", text)
    gsub(/\\r\\n/, "%", text)
    gsub(/\\"/, "\"", text)
    gsub(/\\\\/, "\\", text)
    return text
}

function endRun(    key, text) {
    # A word paired with a bare format, such as "%H", is no text.
    if (count == 2 && run[1] ~ /^[A-Za-z][A-Za-z0-9_]*$/ && run[2] !~ /^%.$/) {
        key = tolower(run[1])
        text = asInFile(run[2])
        lookUp[key] = FILENAME ":" FNR ": " run[1] "=" text
        # A file's lines lose their last blanks.
        sub(/[ \t]+$/, "", text)
        isDefault[key, text] = 1
    }
    count = 0
}

function readSourceLine(line,    token) {
    while (match(line, /"([^"\\]|\\.)*"|'([^'\\]|\\.)'|\/\/.*|[^ "'\/,]+|[^ ]/)) {
        token = substr(line, RSTART, RLENGTH)
        line = substr(line, RSTART + RLENGTH)
        if (token ~ /^\/\//)
            continue
        if (token ~ /^"./) {
            if (previous !~ /^"./)
                run[++count] = ""
            run[count] = run[count] substr(token, 2, length(token) - 2)
        } else if (token != ",") {
            endRun()
        }
        previous = token
    }
}

function readLanguageLine(line,    name, key, text, where) {
    sub(/[ \t\r]+$/, "", line)
    if (FNR == 1 && line != "English")
        fail(language ":1: the first line must be the language's name")
    if (FNR == 1 || line == "" || line ~ /^\/\//)
        return

    name = substr(line, 1, index(line, "=") - 1)
    text = substr(line, length(name) + 2)
    key = tolower(name)
    where = language ":" FNR ": "
    if (!(key in lookUp))
        fail(where "nothing looks up " line)
    else if (key in defined)
        fail(where name " is defined twice")
    else if (!((key, text) in isDefault))
        fail(where "the text differs from " lookUp[key])
    defined[key] = 1
}

FILENAME != language { readSourceLine($0) }
FILENAME == language { readLanguageLine($0) }

END {
    for (key in lookUp) {
        keys++
        if (!(key in defined))
            fail(lookUp[key] " is missing from " language)
    }
    if (!failed)
        print keys " keys agree"
    exit failed
}
