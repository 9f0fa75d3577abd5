// The rules of the add-in protocol that do not depend on COM: which of an
// event's three arguments go as given and which as empty texts, how an
// add-in's answer reads as a Boolean, and the event-log entry written when
// an add-in fails a dispatched event.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace velkast::shell {

// How many of p1, p2, p3 are sent as the caller gave them: those before the
// first one left out. That one and every one after it go as empty texts, so
// p2 given without p1 still sends three empty texts.
int GivenLeadingArguments(const std::array<bool, 3>& given);

// An add-in's answer as the IDE sees it when it wants a Boolean.
struct AddInAnswer {
    enum Kind { Empty, Null, Text, Number, Flag, Other } kind = Empty;
    std::string text;   // Text
    double number = 0;  // Number
    bool flag = false;  // Flag
};

enum class AnswerTruth { False, True, NoBoolean };

// Empty is False; a text reads as "True", "False" (any case) or a number,
// not 0 being True ("0", the answer of an add-in that did not handle the
// event, is False); a number is True when not 0. Null, objects, arrays and
// other texts do not convert.
AnswerTruth AnswerToBoolean(const AddInAnswer& answer);

// The run-time error number of a failed call's HRESULT: 438 (member not
// supported) for an unknown name or a missing member, the low word of the
// language's own errors (0x800A....), the HRESULT itself otherwise.
long AddInErrorNumber(std::uint32_t hresult);

// "Error of addin: 0x" + the error number in upper-case hexadecimal without
// leading zeros (of its 32 bits) + "::" + the error's description.
std::string AddInErrorText(long number, const std::string& description);

}

namespace velkast::shell {

// The bounds of one dimension of a safe array.
struct ArrayBounds {
    long lower = 0;
    long upper = -1;
};

// The rows of an answer to event 167 that are read: from 1 (or the first
// row when the rows start later) to the last row, each giving its columns 1
// (text) and 2 (help file). Only an array of two dimensions whose columns
// hold 1 and 2 is a list, maybe of no rows; every other shape is none.
struct RowRange {
    long first = 1;
    long last = 0;
    bool isList = false;
};
RowRange HelpRowsOf(const std::vector<ArrayBounds>& dimensions);

// The columns of an answer to event 166 that are read, one per server: the
// same rule with the dimensions the other way round, (1, column) the
// server's type-library file and (2, column) its name.
RowRange ServerColumnsOf(const std::vector<ArrayBounds>& dimensions);

}
