# Reads preprocessed resource script text and turns every backslash (a run of
# them: "\\" is one in C) into a slash in the file operand of the top-level
# statements that name a file: NAME TYPE [options] "file" (ICON, BITMAP,
# CURSOR, FONT, RCDATA, user types, ...). Inside BEGIN ... END or braces, in
# captions, strings, version values and line markers nothing changes.
#
# With VELKAST_RC_DIALOGS naming a file (the bridge sets it for rc), it also
# lists the name of every top-level DIALOG and DIALOGEX statement, in script
# order, in that file: "N " and the number windres stores a numbered dialog
# under, or "S " and the upper-cased name it stores a named one under (the
# names are already expanded). The tool bridge puts the dialogs of the
# compiled file back into this order.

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

BEGIN {
    dialog_order = ENVIRON["VELKAST_RC_DIALOGS"]
}

# The number windres makes of a name: decimal, hexadecimal after 0x or
# octal after 0, in parentheses or not, with L or U after it; "" when the
# name is no number.
function rc_number(name,    digits, base, value, i, c) {
    while (name ~ /^\(.*\)$/)
        name = substr(name, 2, length(name) - 2)
    sub(/[lLuU]+$/, "", name)
    if (name ~ /^0[xX][0-9A-Fa-f]+$/) {
        digits = toupper(substr(name, 3))
        base = 16
    } else if (name ~ /^0[0-7]*$/) {
        digits = name
        base = 8
    } else if (name ~ /^[1-9][0-9]*$/) {
        digits = name
        base = 10
    } else {
        return ""
    }
    value = 0
    for (i = 1; i <= length(digits); i++) {
        c = index("0123456789ABCDEF", substr(digits, i, 1)) - 1
        value = (value * base + c) % 65536
    }
    return value
}

# Lists the line's statement when it is NAME DIALOG or NAME DIALOGEX.
function list_dialog(line,    rest, name, quoted, end, keyword, number) {
    rest = line
    sub(/^[ \t]+/, "", rest)
    quoted = substr(rest, 1, 1) == "\""
    if (quoted) {
        end = index(substr(rest, 2), "\"")
        if (end == 0)
            return
        name = substr(rest, 2, end - 1)
        rest = substr(rest, end + 2)
    } else {
        if (!match(rest, /^[^ \t"]+/))
            return
        name = substr(rest, 1, RLENGTH)
        rest = substr(rest, RLENGTH + 1)
    }
    if (!match(rest, /^[ \t]+[A-Za-z]+/))
        return
    keyword = toupper(substr(rest, RSTART, RLENGTH))
    sub(/^[ \t]+/, "", keyword)
    rest = substr(rest, RLENGTH + 1)
    if ((keyword != "DIALOG" && keyword != "DIALOGEX") || rest ~ /^[A-Za-z0-9_]/)
        return
    number = quoted ? "" : rc_number(name)
    if (number != "")
        print "N " number > dialog_order
    else
        print "S " toupper(name) > dialog_order
}

/^[ \t]*#/ {
    print
    next
}

{
    line = $0
    if (depth == 0 && dialog_order != "")
        list_dialog(line)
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
