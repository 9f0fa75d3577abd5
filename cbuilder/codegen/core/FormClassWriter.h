// Writes a designed form's class: the "//[[ Controls" block of its header
// and the "//[[ PreCreateWindow" block of its implementation, through the
// builder's marked-area replacement. Everything outside the blocks is left
// as it is.
#pragma once

#include "ControlMember.h"
#include "FormDesign.h"

#include <string>

namespace cbuilder {
struct LibraryState;
}

namespace velkast::codegen {

class FormClassWriter {
public:
    explicit FormClassWriter(const cbuilder::LibraryState& library) : library_(library) {}

    // Both blocks, or neither with a message naming the text that may not
    // be written.
    void SaveForm(const FormDesign& design);
    // Writes the header block; answers the creation text ("" when the
    // header file is not in the project).
    std::string WriteControlBlock(const FormDesign& design);
    std::string GenerateEvents(const FormDesign& design);

    // The project's wrapper classes of ActiveX controls.
    WrapperLookup Wrappers() const;

private:
    const cbuilder::LibraryState& library_;
};

} // namespace velkast::codegen
