# Writes a resource script holding the built-in keyword lists as
# "ID_TEXTFILE" resources, each its file's text with a terminating NUL byte.
# Run as a script: cmake -DOUTPUT=<file.rc> -DLISTS_DIR=<dir> -P ...
set(lists 203 basic 204 cpp 205 java 207 vbscript)
set(body "// Generated from hilitor/core/keywords/*.txt; do not edit.\n")
string(APPEND body "LANGUAGE LANG_ENGLISH, SUBLANG_ENGLISH_UK\n")
while(lists)
    list(POP_FRONT lists number name)
    file(READ ${LISTS_DIR}/${name}.txt text)
    string(REPLACE "\\" "\\\\" text "${text}")
    string(REPLACE "\"" "\"\"" text "${text}")
    # Reading drops the files' CRs; every line is written back with CR-LF.
    string(REPLACE "\r" "" text "${text}")
    string(REPLACE "\n" "\\r\\n\"\n    \"" text "${text}")
    string(APPEND body "\n${number} ID_TEXTFILE\nBEGIN\n    \"${text}\\0\"\nEND\n")
endwhile()
file(WRITE ${OUTPUT}.tmp "${body}")
file(COPY_FILE ${OUTPUT}.tmp ${OUTPUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUTPUT}.tmp)
