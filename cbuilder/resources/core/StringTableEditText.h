// The text of a string-table entry between the script and the "Edit string"
// dialog: the script writes line breaks, TABs and quotes as escapes, the
// dialog's text box shows them as they are meant.
#pragma once

#include <string>
#include <string_view>

namespace cbuilder::resources {

// The entry's text as the script writes it, made ready for editing: "\t"
// becomes a TAB, "\r\n" and "\n" become CR LF, and a doubled quote "" one
// quote. A quote escaped by a backslash (\") stays as written.
std::string EditTextFromScript(std::string_view scriptText);

// The edited text written back as the script wants it: CR LF becomes "\n",
// a TAB "\t", and a quote is doubled unless a backslash escapes it, so that
// a typed quote cannot end the script's string.
std::string ScriptTextFromEdit(std::string_view editText);

} // namespace cbuilder::resources
