// clsCodeBox, the builder's entries of the IDE's code toolbox: its snippets
// and what a pressed snippet button does. Until the form code generator is
// here it offers no snippet.
#pragma once

#include "Variant.h"

#include <oaidl.h>

#include <string>

namespace cbuilder::codegen {

class clsCodeBox {
public:
    // The snippet entries: an empty array.
    velkast::com::Variant GetCodeBoxItems();
    // The answer to the IDE for a pressed button: "0", nothing done.
    velkast::com::Variant WhenCodeBoxButtonPressed(const VARIANT& editor, const VARIANT& fullPath,
                                                   const VARIANT& fileName);
};

} // namespace cbuilder::codegen
