// Titles and filters of the Add file commands.
#include "AddFileChoice.h"

namespace velkast::shell {

namespace {

// The project model's languages that have filters of their own.
constexpr long kLanguageC = 0, kLanguageJava = 1, kLanguageBasic = 2, kLanguageVBScript = 5, kLanguageJScript = 6;

const wchar_t kAllFiles[] = L"All files (*.*)|*.*";

// A filter is a row of pairs, text then pattern, divided by bars, so the one for C offers three
// choices. Each pattern must directly follow its text.
std::wstring ImplementationFilter(long language)
{
    switch (language) {
    case kLanguageC:
        return L"CPP files (*.cpp)|*.cpp|C files (*.c)|*.c|All files (*.*)|*.*";
    case kLanguageJava:
    case kLanguageJScript:
        return L"JAVA files (*.java)|*.java|All files (*.*)|*.*";
    case kLanguageBasic:
    case kLanguageVBScript:
        return L"Basic files (*.bas)|*.bas|Class files (*.cls)|*.cls|VB form files (*.frm)|*.frm|All files(*.*)|*.*";
    // A language without a case of its own, such as 3, gets only the general filter.
    default:
        return kAllFiles;
    }
}

}

std::optional<AddFileChoice> AddFileChoiceFor(AddedFileKind kind, long language)
{
    switch (kind) {
    case kAddImplementation:
        return AddFileChoice{L"Add implementation file...", ImplementationFilter(language)};
    case kAddDefinition:
        // Only language 0 has definition files; for the others the caller gets no choice rather
        // than an empty one.
        if (language != kLanguageC)
            return std::nullopt;
        return AddFileChoice{L"Add definition file...", L"H files (*.h)|*.h|All files (*.*)|*.*"};
    case kAddForm:
        return AddFileChoice{L"Add form file...", L"Form files (*.form)|*.form|All files (*.*)|*.*"};
    case kAddOther:
        return AddFileChoice{L"Add file...", kAllFiles};
    }
    // Reached only by a number outside the enumeration that was cast to the kind.
    return std::nullopt;
}

}
