// What a Visual Basic form import writes itself (Formport writes the form
// file): the one-line dialog XML that gives the C++ style sheets the class
// name, base class and file names, and the form's Visual Basic code appended
// to the generated implementation file as a comment block.
#pragma once

#include "DialogXmlWriter.h"

#include <string>

namespace velkast::resimport {

class DialogPlatform;

// The dialog XML of a form, without line ends: the design's name is the
// C++ class name; its .dtx file is not used.
std::string VbFormDialogXml(const DialogDesign& design, DialogPlatform& platform);

// Appends the form file's lines after the first programLine (the form's
// description and its attributes, up to the VB_Name line) to the
// implementation file, each as a "//" comment line after a comment header.
// A file that cannot be opened leaves the implementation file as it was.
void AppendVbCode(const std::string& vbFile, const std::string& implementationFile, int programLine);

} // namespace velkast::resimport
