// What the designer's save does to a form class's sources, for forms read
// with the designer's own reader: the design as the form code generator
// reads it from the design surface, and the two marked blocks written
// again from it.
#ifndef DESIGNERSAVE_H
#define DESIGNERSAVE_H

#include <string>

// The header and implementation texts with their "//[[ Controls" and
// "//[[ PreCreateWindow" blocks filled from the form text; false when the
// form does not read.
bool SaveFormClass(const std::string& formText, const std::string& className, std::string& header,
                   std::string& implementation);

#endif
