// The kinds of file that File > New creates and how their names and first
// contents are made.
#pragma once

#include <string>
#include <vector>

namespace velkast::shell {

// One kind of the New dialog's file page: its tag and caption there, the
// project file kind the file joins the project with (1 implementation,
// 2 definition, 3 form, 4 other), the extension a name without one gets,
// whether it starts as an empty form rather than an empty file, and its
// picture on the page (1 source, 2 header, 3 form, 4 text).
struct NewFileKind {
    int tag;
    const char* caption;
    int fileType;
    const char* defExt;
    bool form;
    int picture;
};

// The six kinds in the order the dialog lists them.
const std::vector<NewFileKind>& NewFileKinds();
// The kind with that tag, or null (0 when nothing was selected).
const NewFileKind* NewFileKindOf(int tag);

// FileName with "." & defExt appended when its file name (after the last
// backslash) holds no ".".
std::string CompleteNewFileName(const std::string& FileName, const std::string& defExt);

// The seven CR-LF lines of an empty form, named after the file's base name
// (without folder, cut before its first ".").
std::string EmptyFormFileText(const std::string& FileName);

}
