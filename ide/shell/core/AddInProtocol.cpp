// The COM-free rules of the add-in protocol.
#include "AddInProtocol.h"

#include "RuntimeError.h"
#include "VbNumbers.h"

#include <cstdio>

namespace velkast::shell {

namespace {

constexpr std::uint32_t kUnknownName = 0x80020006u;      // DISP_E_UNKNOWNNAME
constexpr std::uint32_t kMemberNotFound = 0x80020003u;   // DISP_E_MEMBERNOTFOUND
constexpr std::uint32_t kLanguageErrorBase = 0x800A0000u; // severity error, facility control
constexpr long kMemberNotSupported = 438;

}

int GivenLeadingArguments(const std::array<bool, 3>& given)
{
    int count = 0;
    // Counting stops at the first argument left out, so given, missing, given yields 1.
    while (count < 3 && given[count])
        ++count;
    return count;
}

AnswerTruth AnswerToBoolean(const AddInAnswer& answer)
{
    switch (answer.kind) {
    case AddInAnswer::Empty:
        return AnswerTruth::False;
    case AddInAnswer::Flag:
        return answer.flag ? AnswerTruth::True : AnswerTruth::False;
    case AddInAnswer::Number:
        return answer.number != 0 ? AnswerTruth::True : AnswerTruth::False;
    case AddInAnswer::Text:
        // ReadVbFlag throws for a text that is neither a flag nor a number; that becomes NoBoolean
        // instead of an error for the caller.
        try {
            return ReadVbFlag(answer.text) ? AnswerTruth::True : AnswerTruth::False;
        } catch (const errors::RuntimeError&) {
            return AnswerTruth::NoBoolean;
        }
    default:
        return AnswerTruth::NoBoolean;
    }
}

long AddInErrorNumber(std::uint32_t hresult)
{
    if (hresult == kUnknownName || hresult == kMemberNotFound)
        return kMemberNotSupported;
    // The low word is the language's error number: 0x800A005B gives 91.
    if ((hresult & 0xFFFF0000u) == kLanguageErrorBase)
        return static_cast<long>(hresult & 0xFFFFu);
    // The signed 32-bit step keeps the usual negative form, so 0x80004005 becomes -2147467259.
    return static_cast<long>(static_cast<std::int32_t>(hresult));
}

std::string AddInErrorText(long number, const std::string& description)
{
    char hex[16];
    // Cutting to 32 bits limits the text to eight digits, which fit the buffer: 438 prints as 1B6,
    // -2147467259 as 80004005.
    std::snprintf(hex, sizeof hex, "%X", static_cast<unsigned>(static_cast<std::uint32_t>(number)));
    return "Error of addin: 0x" + std::string(hex) + "::" + description;
}

}

namespace velkast::shell {

RowRange HelpRowsOf(const std::vector<ArrayBounds>& dimensions)
{
    if (dimensions.size() != 2)
        return {};
    const ArrayBounds& rows = dimensions[0];
    const ArrayBounds& columns = dimensions[1];
    // Bounds of 0 to 2 pass, as they include 1 and 2; 1 to 1 does not.
    if (columns.lower > 1 || columns.upper < 2)
        return {};
    // Rows 0 to 5 are read as 1 to 5. Rows 1 to 0 still make a list, an empty one.
    return {rows.lower > 1 ? rows.lower : 1, rows.upper, true};
}

RowRange ServerColumnsOf(const std::vector<ArrayBounds>& dimensions)
{
    if (dimensions.size() != 2)
        return {};
    // The dimensions are swapped so that servers take the place of rows. The size test above must
    // come first, since both elements are read here.
    return HelpRowsOf({dimensions[1], dimensions[0]});
}

}
