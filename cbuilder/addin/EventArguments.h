// The three arguments of an add-in event as the IDE passes them (by value or
// by reference), taken as the event table needs each one: as text, as an
// object, as a number, or as it came.
#pragma once

#include "LateBound.h"

#include <string>

namespace cbuilder::addin {

class EventArguments {
public:
    EventArguments(const VARIANT& p1, const VARIANT& p2, const VARIANT& p3);

    // Argument n (1 to 3) converted to a string; "" when it cannot be.
    std::string Text(int n) const;
    // The object argument n refers to; null for Nothing or no object.
    IDispatch* Object(int n) const;
    // Argument n converted to a 32-bit integer; 0 when it cannot be.
    long Integer(int n) const;
    // Argument n as it came, a reference followed.
    const VARIANT& Value(int n) const;

private:
    win::Variant values_[3];
};

} // namespace cbuilder::addin
