// An add-in's answer holding a two-dimensional array of texts (events 166
// and 167), read as outside input: its elements are reached only within the
// array's own dimensions and bounds.
#pragma once

#include "AddInProtocol.h"
#include "Variant.h"

#include <oaidl.h>

#include <string>
#include <vector>

namespace velkast::shell {

class AddInAnswerArray {
public:
    // The array held by the answer (by value or by reference), when it is an
    // array of strings or of variants; else the object holds none.
    explicit AddInAnswerArray(const com::Variant& answer);

    explicit operator bool() const { return array_ != nullptr; }
    std::vector<ArrayBounds> Dimensions() const;
    // The element's text: a string, or a variant holding one; "" for
    // anything else, and for an element outside the bounds.
    std::wstring Text(long first, long second) const;

private:
    SAFEARRAY* array_ = nullptr;
    VARTYPE elementType_ = VT_EMPTY;
};

}
