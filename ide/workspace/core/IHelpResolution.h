// How code assistance and context help resolve the text at a code window's
// caret: the word being typed, the operator ("->", "." or "::") before it and
// the class of the object or class before that, from the caret line, the
// project model and the quick-help index. Plain text only, line by line: it
// knows separators, string literals, the three operators and parentheses.
// clsIHelp is built on it; the text functions alone need no sources.
#pragma once

#include "CodeAssistSources.h"

#include <array>
#include <string>

namespace velkast::workspace {

class IHelpResolution {
public:
    // Where the answers come from; any may be null for the text functions.
    struct Sources {
        ProjectModel* model = nullptr;
        QuickHelpIndex* index = nullptr;
        const Clock* clock = nullptr;
    };

    IHelpResolution();
    explicit IHelpResolution(Sources sources);

    // A scan of the current function stops after this long (seconds).
    static constexpr double kScanBudget = 0.15;
    // Only a file's first classes are looked through.
    static constexpr long kClassesLookedAt = 10;

    // True for the 26 separator characters; a character the single-byte
    // code page cannot represent (any code above 255 here) is none.
    bool IsSeparator(wchar_t c) const;

    // Fills the member, class and search text for the caret; empties the
    // resolved-class slots first and may fill one. False: nothing resolved.
    bool GetCurrentWordInfo(CaretWindow& f, std::wstring& sMember, std::wstring& sClass, std::wstring& sSearch);
    // 3: an operator was just typed; 2: a member name after an operator;
    // 1: a plain word. sWord is the text before the caret without literals.
    int FunctionType(const std::wstring& sWord, std::wstring& sClass, std::wstring& sMember) const;
    // The class name to use for a class or variable name, or "".
    std::wstring ManageClass(CaretWindow& f, const std::wstring& sClass);
    // The type name of a variable of the window's classes or current
    // function, or "".
    std::wstring FindVarInClass(CaretWindow& f, const std::wstring& sVar);
    // Adds the members of the class whose upper-cased names begin with sFind.
    void FillHelp_WithClass(CaretWindow& f, const ModelClass& cls, const std::wstring& sFind,
                            bool CompleteString) const;
    // Adds the names of the current function and the members of the current
    // file's classes that begin with sSearch (upper case).
    void FillHelp_WithLocal(CaretWindow& f, const std::wstring& sSearch);
    // The function whose argument list is open at the end of the text, "_s"
    // inside a literal, "__" with no parenthesis open, "" when it closes
    // more than it opens; fnEnd is where its name ends (0 for none).
    std::wstring FindFunction(const std::wstring& szLine, long& fnEnd) const;
    // "Class::name (params)" of the class's first function of that name.
    static std::wstring ExtractParametersForItem(const ModelClass& uClass, const std::wstring& sMember);
    // The last occurrence of s starting at or before nMax (no limit when
    // nMax <= 0); a first occurrence beyond nMax is still returned.
    static long FindLastOccurence(const std::wstring& sLine, const std::wstring& s, long nMax);
    // The word part of the editor's selection, or "".
    static std::wstring ObtainSelectedWord(const CaretWindow& f);
    // The position of the last separator of s, 0 when none.
    long LastBreak(const std::wstring& s) const;
    // Drops string and character literals; false when s ends inside one.
    static bool RemoveString(std::wstring& sString);

    // The project classes the last resolution found the class in.
    ClassHandle m_ImplClass;
    ClassHandle m_DefClass;

protected:
    std::array<bool, 256> m_Separators{};
    Sources sources_;

private:
    // The text of s after its last separator.
    std::wstring AfterLastBreak(const std::wstring& s) const;
    bool IndexHasClass(const std::wstring& className) const;
    // The window's file and current function, re-parsed once when the model
    // is older than the text.
    bool CurrentFunction(CaretWindow& f, FileHandle& file, ModelMember& proc);
    std::wstring DeclaredTypeInLine(const std::wstring& s, const std::wstring& sVar) const;
    std::wstring LocalWordInLine(const std::wstring& line, const std::wstring& sSearch) const;
    void WidenToWholeWord(const std::wstring& s, std::wstring& sMember) const;
};

}
