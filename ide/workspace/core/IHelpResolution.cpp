// Resolution of the text at the caret.
#include "IHelpResolution.h"

#include "BasicText.h"

#include <algorithm>
#include <chrono>
#include <set>

namespace velkast::workspace {

using namespace text;

namespace {

// Works out what the text before the caret refers to and finds the names and parameters that fit
// it. A line is stripped of literals, split at the last separator by FunctionType, and its class
// part resolved by ManageClass through the index, the model and finally the declared type of a
// variable. ManageClass returns the class name but also leaves m_DefClass or m_ImplClass set when
// the model supplied it, so callers must reset both beforehand and check them afterwards.
// Positions in strings count from 1, with 0 for not found.
constexpr wchar_t kSeparatorCharacters[] = L" ,+=-*/\\.&!?:{}[];()><|#%^";

// Orders names without regard to case, so a set using it keeps only the first spelling met of a
// name.
struct NoCaseLess {
    bool operator()(const std::wstring& a, const std::wstring& b) const { return UCase(a) < UCase(b); }
};

}

double SteadyClock::Seconds() const
{
    // Only differences between two readings mean anything; a steady clock keeps them right when
    // the system time is changed.
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

IHelpResolution::IHelpResolution() : IHelpResolution(Sources{})
{
}

IHelpResolution::IHelpResolution(Sources sources) : sources_(sources)
{
    for (const wchar_t* c = kSeparatorCharacters; *c; ++c)
        m_Separators[static_cast<size_t>(*c)] = true;
}

bool IHelpResolution::IsSeparator(wchar_t c) const
{
    // Characters beyond the table count as parts of a word.
    const auto code = static_cast<unsigned long>(c);
    return code < m_Separators.size() && m_Separators[code];
}

// Drops literals together with their quotes and returns false when one is still open at the end,
// which callers take as the caret being inside it. What follows a removed literal moves left, so
// positions found in the result do not fit the original text.
bool IHelpResolution::RemoveString(std::wstring& sString)
{
    std::wstring kept;
    bool inLiteral = false;
    for (size_t i = 0; i < sString.size(); ++i) {
        const wchar_t c = sString[i];
        if (c == L'"' || c == L'\'') {
            inLiteral = !inLiteral;
            continue;
        }
        if (!inLiteral)
            kept += c;
        // Skips the escaped character, so the \" in "a\"b" does not end the literal.
        if (c == L'\\')
            ++i;
    }
    sString = kept;
    return !inLiteral;
}

long IHelpResolution::LastBreak(const std::wstring& s) const
{
    for (long i = static_cast<long>(s.size()); i >= 1; --i)
        if (IsSeparator(CharAt(s, i)))
            return i;
    // Zero lets AfterLastBreak start at position 1 and return the whole text when it has no
    // separator.
    return 0;
}

std::wstring IHelpResolution::AfterLastBreak(const std::wstring& s) const
{
    return Mid(s, LastBreak(s) + 1);
}

// Returns 3 when the text ends in an operator ("p->" gives class "p"), 2 for a class and a member
// ("x = p->Go" gives "p" and "Go"), and 1 for a plain word. Kind 3 leaves sMember untouched and
// kind 1 leaves sClass untouched, so callers must clear them or ignore them.
int IHelpResolution::FunctionType(const std::wstring& sWord, std::wstring& sClass, std::wstring& sMember) const
{
    const auto length = static_cast<long>(sWord.size());
    for (const std::wstring op : {L".", L"->", L"::"}) {
        const auto width = static_cast<long>(op.size());
        if (length >= width && sWord.compare(static_cast<size_t>(length - width), op.size(), op) == 0) {
            sClass = AfterLastBreak(Left(sWord, length - width));
            return 3;
        }
    }
    const long e = LastBreak(sWord);
    sMember = Mid(sWord, e + 1);
    long op = 0;
    if (CharAt(sWord, e) == L'.')
        op = 1;
    else if (e > 1 && (Mid(sWord, e - 1, 2) == L"->" || Mid(sWord, e - 1, 2) == L"::"))
        op = 2;
    if (e > 0 && op > 0) {
        // e is the operator's last character, so e - op is the last one before it: in "p->Go" e is
        // 3 and op 2, which leaves "p".
        sClass = AfterLastBreak(Left(sWord, e - op));
        return 2;
    }
    return 1;
}

bool IHelpResolution::IndexHasClass(const std::wstring& className) const
{
    return sources_.index && !sources_.index->FindFirst(className + L"::").empty();
}

// Tries sClass as a class name first, then as a variable whose type is put through the same order:
// index, definition files, implementation files. A hit in the index leaves both handles unset,
// which tells callers to read the members from the index. At most one handle is set per call.
std::wstring IHelpResolution::ManageClass(CaretWindow& f, const std::wstring& sClass)
{
    if (IndexHasClass(sClass))
        return sClass;
    if (!sources_.model)
        return {};
    if (ClassHandle found = sources_.model->FindClass(sClass, kDefinitionFile)) {
        m_DefClass = found;
        return found->Name();
    }
    if (ClassHandle found = sources_.model->FindClass(sClass, kImplementationFile)) {
        m_ImplClass = found;
        return found->Name();
    }
    const std::wstring t = FindVarInClass(f, sClass);
    if (t.empty())
        return {};
    if (IndexHasClass(t))
        return t;
    if (ClassHandle found = sources_.model->FindClass(t, kDefinitionFile)) {
        m_DefClass = found;
        return t;
    }
    if (ClassHandle found = sources_.model->FindClass(t, kImplementationFile)) {
        m_ImplClass = found;
        return t;
    }
    return {};
}

// On false, file may already be set, but proc is unchanged.
bool IHelpResolution::CurrentFunction(CaretWindow& f, FileHandle& file, ModelMember& proc)
{
    if (!sources_.model)
        return false;
    file = sources_.model->File(f.FileName());
    if (!file)
        return false;
    const std::optional<ModelMember> found = file->InProc(f.LineNum());
    if (!found)
        return false;
    proc = *found;
    // The model is older than the text: parse it again from the editor, once
    // until the text changes.
    if (InStr(f.Line(proc.Line), proc.Name) == 0 && !f.FileSynchronized()) {
        sources_.model->UpdateEmbeededFile(*file, f);
        f.SetFileSynchronized(true);
    }
    return true;
}

// Member variables of the classes in the current file come first, then the lines of the current
// function from its start to the caret. The first hit wins, so a member hides a local variable of
// the same name.
std::wstring IHelpResolution::FindVarInClass(CaretWindow& f, const std::wstring& sVar)
{
    if (!sources_.model)
        return {};
    const FileHandle file = sources_.model->File(f.FileName());
    if (!file)
        return {};
    std::wstring declared;
    bool found = false;
    const long classes = std::min(file->Count(), kClassesLookedAt);
    for (long i = 1; i <= classes && !found; ++i) {
        const ClassHandle cls = file->item(i);
        const ClassHandle definition = cls ? sources_.model->FindClass(cls->Name(), kDefinitionFile) : nullptr;
        if (!definition)
            continue;
        if (std::optional<ModelMember> variable = definition->var(sVar)) {
            declared = variable->Params;
            found = true;
        }
    }
    if (found) {
        // The asterisk is itself a separator: left in place, "const CFoo*" would give an empty
        // last word instead of "CFoo".
        if (!declared.empty() && declared.back() == L'*')
            declared.pop_back();
        return AfterLastBreak(declared);
    }

    FileHandle current;
    ModelMember proc;
    if (!CurrentFunction(f, current, proc))
        return {};
    const double started = sources_.clock ? sources_.clock->Seconds() : 0;
    for (long line = proc.Line; line <= f.LineNum(); ++line) {
        // Bounds the time spent on a long function; without a clock there is no limit.
        if (sources_.clock && sources_.clock->Seconds() - started >= kScanBudget)
            return {};
        std::wstring type = DeclaredTypeInLine(f.Line(line), sVar);
        if (!type.empty())
            return type;
    }
    return {};
}

// Takes the word before the first whole-word occurrence of sVar as its type. In "  CFoo *p;" p is
// at 9, b steps back over "*" and the blank to 6, a ends at 3, and the result is "CFoo".
std::wstring IHelpResolution::DeclaredTypeInLine(const std::wstring& s, const std::wstring& sVar) const
{
    if (sVar.empty())
        return {};
    const auto length = static_cast<long>(s.size()), width = static_cast<long>(sVar.size());
    long start = InStr(s, sVar);
    while (start > 0) {
        const bool before = start == 1 || IsSeparator(CharAt(s, start - 1));
        const bool after = start + width <= length && IsSeparator(CharAt(s, start + width));
        if (before && after)
            break;
        // Goes on past an occurrence inside a longer word, such as "pos" at the start of "position
        // pos;".
        start = InStr(start + 1, s, sVar);
    }
    if (start == 0)
        return {};
    long b = start - 1;
    while (b > 1 && IsSeparator(CharAt(s, b)))
        --b;
    long a = b - 1;
    while (a >= 2 && !IsSeparator(CharAt(s, a)))
        --a;
    if (a >= 1 && IsSeparator(CharAt(s, a)))
        ++a;
    if (b > 0 && a > 0)
        return Mid(s, a, b - a + 1);
    return {};
}

// sFind must be upper-cased already, and an empty one matches every member. Functions are added as
// "CFoo::Go" plus parameters and variables as type plus "CFoo::size", both without the class if
// CompleteString is false; ReplacedCaretLine cuts these forms back to the name, so the two must
// change together.
void IHelpResolution::FillHelp_WithClass(CaretWindow& f, const ModelClass& cls, const std::wstring& sFind,
                                         bool CompleteString) const
{
    MemberList& list = f.List();
    const std::wstring className = cls.Name();
    for (long i = 1; i <= cls.CountFunc(); ++i) {
        const ModelMember m = cls.func(i);
        if (UCase(m.Name).starts_with(sFind))
            list.AddItem((CompleteString ? className + L"::" : L"") + m.Name + L" " + m.Params);
    }
    for (long i = 1; i <= cls.CountVars(); ++i) {
        const ModelMember m = cls.var(i);
        if (UCase(m.Name).starts_with(sFind))
            list.AddItem(CompleteString ? m.Params + L" " + className + L"::" + m.Name : m.Name);
    }
}

std::wstring IHelpResolution::LocalWordInLine(const std::wstring& line, const std::wstring& sSearch) const
{
    std::wstring t = Trim(line);
    // A line that leaves a literal open offers no word.
    if (!RemoveString(t))
        return {};
    const std::wstring upper = UCase(t);
    long start = InStr(upper, sSearch);
    // A match must follow a separator, so a word that opens the trimmed line is passed over. For
    // "CO", "int count = 0;" gives "count", spelled as in the line because only the search runs on
    // the upper-cased copy.
    while (start > 0 && (start == 1 || !IsSeparator(CharAt(upper, start - 1))))
        start = InStr(start + 1, upper, sSearch);
    if (start == 0)
        return {};
    long end = start;
    while (end <= static_cast<long>(t.size()) && !IsSeparator(CharAt(t, end)))
        ++end;
    return Mid(t, start, end - start);
}

void IHelpResolution::FillHelp_WithLocal(CaretWindow& f, const std::wstring& sSearch)
{
    FileHandle file;
    ModelMember proc;
    if (sSearch.empty() || !CurrentFunction(f, file, proc))
        return;
    const double started = sources_.clock ? sources_.clock->Seconds() : 0;
    std::set<std::wstring, NoCaseLess> added;
    const long caretLine = f.LineNum();
    for (long i = proc.Line; i <= caretLine; ++i) {
        // Leaves only the loop: words found so far stay in the list and the class members below
        // are still added.
        if (sources_.clock && sources_.clock->Seconds() - started >= kScanBudget)
            break;
        const std::optional<ModelMember> in = file->InProc(i);
        if (in && in->Name != proc.Name)
            break;
        // The caret line holds the word being typed, which would otherwise be offered as its own
        // completion.
        if (i == caretLine)
            continue;
        const std::wstring word = LocalWordInLine(f.Line(i), sSearch);
        if (word.size() >= 2 && added.insert(word).second)
            f.List().AddItem(word);
    }
    // Only an implementation file goes on to the members its classes declare in their definition
    // files; they are listed without the class name.
    if (file->FileType() != kImplementationFile)
        return;
    const long classes = std::min(file->Count(), kClassesLookedAt);
    for (long i = 1; i <= classes; ++i) {
        const ClassHandle cls = file->item(i);
        const FileHandle definitions = cls ? sources_.model->FindClass_File(cls->Name(), kDefinitionFile) : nullptr;
        if (!definitions)
            continue;
        for (long k = 1; k <= definitions->Count(); ++k) {
            const ClassHandle declared = definitions->item(k);
            if (declared && declared->Name() == cls->Name())
                FillHelp_WithClass(f, *declared, sSearch, false);
        }
    }
}

// Walks back to the nearest "(" that is not closed again and returns the word before it: "a(b(1),"
// gives "a", since the inner pair cancels out. Returns "_s" inside a literal, "__" when the
// parentheses balance, and an empty text when more are closed than opened or no word precedes the
// "(".
std::wstring IHelpResolution::FindFunction(const std::wstring& szLine, long& fnEnd) const
{
    std::wstring s = szLine;
    if (!RemoveString(s))
        return L"_s";
    long counter = 0, k = static_cast<long>(s.size());
    for (; k >= 1; --k) {
        const wchar_t c = CharAt(s, k);
        if (c == L')')
            --counter;
        else if (c == L'(')
            ++counter;
        if (counter == 1)
            break;
    }
    if (k < 1) {
        fnEnd = 0;
        return counter == 0 ? L"__" : L"";
    }
    long i = k - 1;
    while (i > 1 && CharAt(s, i) == L' ')
        --i;
    // One less than the position of the name's last character; TipForName adds the one back.
    fnEnd = i - 1;
    if (i < 1)
        return {};
    long j = i;
    while (j > 1 && !IsSeparator(CharAt(s, j)))
        --j;
    // The loop stops either on the separator before the name, which is stepped over, or at
    // position 1, which may already belong to the name.
    if (IsSeparator(CharAt(s, j)))
        ++j;
    return Mid(s, j, i - j + 1);
}

// The name must match in case too, unlike in the member list, and the first of several overloads
// is taken.
std::wstring IHelpResolution::ExtractParametersForItem(const ModelClass& uClass, const std::wstring& sMember)
{
    for (long i = 1; i <= uClass.CountFunc(); ++i) {
        const ModelMember m = uClass.func(i);
        if (m.Name == sMember)
            return uClass.Name() + L"::" + m.Name + L" " + m.Params;
    }
    return {};
}

// Finds the last occurrence that starts at or before nMax: in "ab ab ab" with nMax 5 the result is
// 4. The first occurrence is returned even when it lies beyond nMax, and an nMax of 0 or less sets
// no limit.
long IHelpResolution::FindLastOccurence(const std::wstring& sLine, const std::wstring& s, long nMax)
{
    long p = InStr(sLine, s);
    if (p == 0)
        return 0;
    for (long next = InStr(p + 1, sLine, s); next > 0 && (nMax <= 0 || next <= nMax); next = InStr(next + 1, sLine, s))
        p = next;
    return p;
}

std::wstring IHelpResolution::ObtainSelectedWord(const CaretWindow& f)
{
    if (f.IsSelectionEmpty())
        return {};
    std::wstring word = f.SelText();
    // After the three cuts only the text before the earliest operator is left, so "p->a.b" gives
    // "p".
    for (const std::wstring cut : {L"->", L"::", L"."}) {
        const size_t at = word.find(cut);
        if (at != std::wstring::npos)
            word.resize(at);
    }
    return word;
}

// Extends a partly typed member to the right, up to the next separator: "Get" in "p->GetName();"
// becomes "GetName".
void IHelpResolution::WidenToWholeWord(const std::wstring& s, std::wstring& sMember) const
{
    const auto length = static_cast<long>(s.size());
    long i = InStr(s, sMember);
    if (i == 0)
        return;
    while (i < length && IsSeparator(CharAt(s, i)))
        ++i;
    long j = i;
    while (j <= length && !IsSeparator(CharAt(s, j)))
        ++j;
    if (j <= length)
        --j;
    if (j > 0 && j <= length && i < j)
        sMember = Mid(s, i, j - i + 1);
}

// On true, sSearch is the typed text that an insertion replaces, sClass the resolved class or
// empty, and sMember the name to filter by. False means there is nothing to list, as with a caret
// in a literal or an index that does not load.
bool IHelpResolution::GetCurrentWordInfo(CaretWindow& f, std::wstring& sMember, std::wstring& sClass,
                                         std::wstring& sSearch)
{
    sMember.clear();
    sClass.clear();
    m_ImplClass.reset();
    m_DefClass.reset();
    const std::wstring s = f.Line(f.LineNum());
    std::wstring head = Left(s, f.Col() - 1);
    if (head.empty() || !RemoveString(head))
        return false;
    if (!sources_.index || !sources_.index->LoadIndexFile())
        return false;
    const int mode = FunctionType(head, sClass, sMember);
    if (sMember.empty() && sClass.empty())
        return false;
    switch (mode) {
    case 1:
        sSearch = sMember;
        // The whole text before the caret is tried as a class, not just its last word. If it is
        // one, sMember is emptied so that all its members are listed.
        sClass = ManageClass(f, Trim(head));
        if (!sClass.empty())
            sMember.clear();
        break;
    case 2:
        sSearch = sMember;
        sClass = ManageClass(f, sClass);
        // With an unknown class the member alone would bring up unrelated names, so the lookup
        // ends here.
        if (sClass.empty())
            return false;
        break;
    default:
        // If the class stays unknown, all three texts end up empty and GetFunctionHelp hides the
        // list.
        sClass = ManageClass(f, sClass);
        sMember.clear();
        sSearch.clear();
        break;
    }
    if (!sMember.empty())
        WidenToWholeWord(s, sMember);
    return true;
}

}
