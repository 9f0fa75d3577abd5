// Commenting out and uncommenting the lines of a selected text.
#pragma once

#include <string>

namespace velkast::documents {

// The selected text with the comment token put in front of every line
// (bComment), or taken from the front of the lines that start with it. Lines
// are ended by CR-LF; a selection that does not end with one keeps its last
// line unended.
std::string CommentBlock(const std::string& selText, const std::string& token, bool bComment);

}
