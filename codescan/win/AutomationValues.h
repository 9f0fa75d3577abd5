// Conversions between the automation values that callers pass and the
// project model's own types: texts, Booleans and collection indices.
#pragma once

#include <windows.h>
#include <ole2.h>

#include "Variant.h"

#include <string>

namespace codescan::win {

std::string TextOf(BSTR text);
// A new COM string for the caller; E_OUTOFMEMORY when none can be made.
HRESULT ReturnText(const std::string& text, BSTR* result);

// What an Index argument names: a 1-based position (a number) or a key (a text).
struct CollectionIndex {
    bool isPosition = false;
    long position = 0;
    std::string key;
};
HRESULT ReadIndex(const VARIANT& index, CollectionIndex& result);

} // namespace codescan::win
