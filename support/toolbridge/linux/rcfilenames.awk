# Reads preprocessed resource script text and turns every backslash (a run of
# them: "\\" is one in C) into a slash in the file operand of the top-level
# statements that name a file: NAME TYPE [options] "file" (ICON, BITMAP,
# CURSOR, FONT, RCDATA, user types, ...). Inside BEGIN ... END or braces, in
# captions, strings, version values and line markers nothing changes.

# The change of block depth a line makes: BEGIN and "{" open, END and "}"
# close; words inside strings do not count.
function depth_change(line,    change, i, c, word, in_string) {
    change = 0
    word = ""
    in_string = 0
    for (i = 1; i <= length(line) + 1; i++) {
        c = substr(line, i, 1)
        if (in_string) {
            if (c == "\\")
                i++
            else if (c == "\"")
                in_string = 0
            continue
        }
        if (c ~ /[A-Za-z0-9_]/) {
            word = word c
            continue
        }
        change += word_change(word)
        word = ""
        if (c == "\"")
            in_string = 1
        else if (c == "{")
            change++
        else if (c == "}")
            change--
    }
    return change
}

function word_change(word) {
    word = toupper(word)
    if (word == "BEGIN")
        return 1
    if (word == "END")
        return -1
    return 0
}

/^[ \t]*#/ {
    print
    next
}

{
    line = $0
    if (depth == 0 && line ~ /^[ \t]*[A-Za-z0-9_]+[ \t]+[A-Za-z0-9_]+([ \t]+[A-Za-z0-9_]+)*[ \t]+"[^"]*"[ \t\r]*$/) {
        quote = index(line, "\"")
        operand = substr(line, quote + 1)
        gsub(/\\+/, "/", operand)
        line = substr(line, 1, quote) operand
    }
    depth += depth_change(line)
    if (depth < 0)
        depth = 0
    print line
}
