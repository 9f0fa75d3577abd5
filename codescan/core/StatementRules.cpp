// The statement rules: textual heuristics that find a member's name, class,
// parameters or type in a recorded statement. The names they produce are the
// keys under which the IDE and the builder find members again, so they stay
// exactly as they are, odd cases included.
#include "StatementRules.h"

#include "Enumerations.h"
#include "TextRules.h"
#include "WordTables.h"
#include "clsOneFile.h"

namespace codescan {

namespace {

// Turns recorded statements into function, variable and class-end reports on a clsOneFile.
// BuildItems picks the path by language and scope code. For C and Java, AddStatement weighs the
// places of "(", "=" and "operator" and either reports a function or passes the text to
// AddVariableStatement. Basic has a procedure and a variable path of its own. Names are reported
// as class, "::" and member, so an empty class gives "::main". A statement that fits no rule is
// dropped without a report.
constexpr size_t npos = std::string::npos;

// Holds references only, so it must not outlive the statements, lines and file passed to
// BuildItems.
struct Statement {
    const RecordedStatement& recorded;
    const std::vector<std::string>& lines;
    clsOneFile& file;

    const std::string& text() const { return recorded.text; }
    std::int16_t scope() const { return static_cast<std::int16_t>(recorded.scopeCode); }
};

// Callers pass the position and length of a match found in the text, so the sum is at most its
// size; a larger one would make substr throw.
std::string TextAfter(const std::string& text, size_t position, size_t skip)
{
    return Trimmed(std::string_view(text).substr(position + skip));
}

// Follows a parameter list that is not closed on its own line over the lines after it.
std::string CollectParams(std::string rest, const Statement& statement)
{
    // Starts at 1 because GetParams has already cut off the opening parenthesis.
    int depth = 1;
    std::string collected;
    // Line numbers start at 1 and the vector at 0, so the statement's own number is the index of
    // the line after it.
    size_t lineIndex = static_cast<size_t>(statement.recorded.line); // index of the next line
    for (;;) {
        for (size_t i = 0; i < rest.size(); ++i) {
            if (rest[i] == '(') {
                ++depth;
            } else if (rest[i] == ')') {
                if (depth == 1) {
                    collected += Trimmed(std::string_view(rest).substr(0, i));
                    return "(" + Trimmed(collected) + ")";
                }
                --depth;
            }
        }
        // Pieces are joined without a blank: "int a," followed by " int b)" gives "(int a,int b)".
        collected += Trimmed(rest);
        // When the lines run out before the list closes, the text collected so far is given up for
        // an empty list.
        if (lineIndex >= statement.lines.size())
            return "()";
        rest = statement.lines[lineIndex++];
    }
}

std::string GetParams(const Statement& statement)
{
    const std::string& t = statement.text();
    const size_t open = t.find('(');
    if (open == npos)
        return {};
    std::string rest = t.substr(open + 1);
    const size_t lastClose = rest.rfind(')');
    // Cuts what follows the last ")": "f(int a) const;" gives "(int a)".
    if (EndsWith(rest, ";") && lastClose != npos)
        return "(" + rest.substr(0, lastClose + 1);
    if (EndsWith(rest, ")"))
        return "(" + rest;
    // Other endings, such as "f(int a) {" or a list broken after a comma, need the parentheses
    // counted.
    return CollectParams(std::move(rest), statement);
}

bool IsTypeMark(char c)
{
    return c == ' ' || c == '&' || c == '*';
}

std::string GetVarType(const std::string& t, const std::string& name)
{
    // Searches from the end because the name may also occur inside the type: in "int n" the first
    // "n" is at 1, the last at 4, which leaves "int".
    const size_t last = t.rfind(name);
    if (last == npos || last < 2)
        return {};
    return Trimmed(std::string_view(t).substr(0, last));
}

void AddVariableStatement(const Statement& statement)
{
    std::string t = statement.text();
    if (t.empty() || t[0] == '#')
        return;
    // A declaration must have a ";" or end in "=", where the initial value goes on over the next
    // line.
    const size_t semicolon = t.find(';');
    if (semicolon != npos) {
        t.resize(semicolon);
    } else {
        const size_t lastNonBlank = t.find_last_not_of(' ');
        if (lastNonBlank == npos || t[lastNonBlank] != '=')
            return;
    }
    // Drops everything up to the last colon, such as a scope label: "public: int n" becomes "int
    // n". Each pass shortens the text, so the loop ends.
    for (size_t colon = t.find(':'); colon != npos; colon = t.find(':'))
        t = TextAfter(t, colon, 1);
    const size_t bracket = t.find('[');
    if (bracket != npos)
        t.resize(bracket);
    // A "(" is accepted only after an "=", as in "int n = f(1, 2)", where commas belong to the
    // call. Without a "(", a comma rules the statement out.
    const size_t paren = t.find('(');
    const size_t equals = t.find('=');
    if (paren != npos ? !(equals != npos && equals < paren) : Contains(t, ","))
        return;

    const std::string d = Trimmed(std::string_view(t).substr(0, equals));
    // The name starts after the last blank or "*", so "char *p" gives "p". A comma met first, as
    // in "int a,b", ends the attempt.
    size_t mark = npos;
    for (size_t i = d.size(); i-- > 0;) {
        if (d[i] == ',')
            return;
        if (d[i] == ' ' || d[i] == '*') {
            mark = i;
            break;
        }
    }
    // A single word has no type in front of it and declares nothing.
    if (mark == npos)
        return;
    const std::string name = d.substr(mark + 1);
    const std::string qualified = statement.recorded.className + "::" + name;
    // One test covers two cases: a name ending in a separator, and an empty name, which leaves the
    // ":" of "::" at the end.
    if (IsSeparator(qualified.back()))
        return;
    statement.file.AddVariable(qualified, statement.recorded.line, statement.scope(), GetVarType(t, name));
}

// The class and name of a head with "::": the class is the word before the
// "::", back to a blank, "&" or "*" (which also shows a return type).
void SplitQualifiedHead(const std::string& head, size_t colons, std::string& cls, std::string& name,
                        bool& typed)
{
    // In "int Foo::Bar" the blank at 3 makes start 4, giving class "Foo" and name "Bar". Without a
    // mark the class starts at 0 and typed stays as it was.
    size_t start = 0;
    for (size_t i = colons; i-- > 0;) {
        if (IsTypeMark(head[i])) {
            start = i + 1;
            typed = true;
            break;
        }
    }
    cls = head.substr(start, colons - start);
    name = TextAfter(head, colons, 2);
}

void AddStatement(const Statement& statement)
{
    const std::string& t = statement.text();
    if (StartsWith(t, "#") || StartsWith(t, "typedef"))
        return;
    const size_t p = t.find('(');
    if (p == npos) {
        AddVariableStatement(statement);
        return;
    }
    // Looked up before the "=" test because "operator=(" also has an "=" before its "(" and would
    // otherwise pass for a variable.
    const size_t operatorWord = t.find("operator");
    const bool isOperator = operatorWord != npos && operatorWord < p;
    const size_t equals = t.find('=');
    if (equals != npos && equals < p && !isOperator) {
        AddVariableStatement(statement);
        return;
    }

    const std::string head = Trimmed(std::string_view(t).substr(0, p));
    bool typed = false;
    std::string cls = statement.recorded.className;
    std::string name = head;
    const size_t colons = head.find("::");
    if (colons != npos)
        SplitQualifiedHead(head, colons, cls, name, typed);
    if (name.empty())
        return;
    // Keeps the last word only, so "static int f" becomes "f".
    const size_t lastBlank = name.rfind(' ');
    if (lastBlank != npos)
        name = TextAfter(name, lastBlank, 1);
    if (name.empty())
        return;
    // Brings both spellings to one key: "operator==" and "operator ==" are reported as "operator
    // ==".
    if (isOperator) {
        const size_t word = name.find("operator");
        if (word != npos)
            name = name.substr(word + 8);
        name = "operator " + name;
    }
    // Looks for a type mark up to the name's first occurrence. "int f(" has a blank at 3 and
    // counts as typed; a call such as "f(1);" does not and is dropped below.
    if (!typed && !isOperator) {
        const size_t n = t.find(name);
        for (size_t i = 0; n != npos && i <= n && !typed; ++i)
            typed = IsTypeMark(t[i]);
    }
    // Without a return type only a constructor or a destructor is a function.
    if (!typed && !isOperator && name != cls && name != "~" + cls)
        return;
    statement.file.AddFunction(cls + "::" + name, statement.recorded.line, statement.scope(),
                               GetParams(statement));
}

void AddBasicProc(const Statement& statement)
{
    const std::string& t = statement.text();
    if (t.empty())
        return;
    std::string rest;
    // "Function" is tried before "Sub", so a statement holding both words is cut after "Function".
    // "Public Sub Run(x)" gives "Run".
    if (const size_t word = t.find("Function"); word != npos)
        rest = TextAfter(t, word, 8);
    else if (const size_t sub = t.find("Sub"); sub != npos)
        rest = TextAfter(t, sub, 3);
    else
        return;
    const std::string name = rest.substr(0, rest.find_first_of(" ("));
    statement.file.AddFunction(statement.recorded.className + "::" + name, statement.recorded.line,
                               statement.scope(), GetParams(statement));
}

struct ScopedText {
    std::string text;
    std::int16_t scope = 0;
};

ScopedText StripScopeWord(const std::string& t)
{
    static const struct {
        const char* word;
        std::int16_t scope;
    } words[] = {{"Private", PRIVATE_SCOPE}, {"Friend", PROTECTED_SCOPE}, {"Public", PUBLIC_SCOPE}};
    // The order of this table decides, not the order in the text; whatever stands before the word
    // found is dropped with it.
    for (const auto& entry : words) {
        const std::string word = entry.word;
        if (const size_t found = t.find(word); found != npos)
            return {TextAfter(t, found, word.size()), entry.scope};
    }
    return {t, UNKNOWN_SCOPE};
}

void AddBasicVariable(const Statement& statement)
{
    if (statement.text().empty())
        return;
    const ScopedText stripped = StripScopeWord(statement.text());
    const std::string& text = stripped.text;
    std::string name;
    // "Dim names(10) As String" gives "names": the name ends at the first blank, "*" or "(".
    if (const size_t dim = text.find("Dim"); dim != npos) {
        const std::string rest = TextAfter(text, dim, 3);
        name = rest.substr(0, rest.find_first_of(" *("));
    } else if (const size_t as = text.find("As"); as != npos) {
        // Without "Dim" the name is the last word before "As", with any "*" or "(" part cut first:
        // "total As Long" gives "total".
        std::string head = Trimmed(std::string_view(text).substr(0, as));
        head = head.substr(0, head.find('*'));
        head = head.substr(0, head.find('('));
        const size_t lastBlank = head.rfind(' ');
        name = lastBlank == npos ? head : head.substr(lastBlank + 1);
    } else {
        return;
    }
    // The scope comes from the word in the text, since the recorded code only marks the statement
    // as a variable. The type is left empty.
    statement.file.AddVariable(statement.recorded.className + "::" + name, statement.recorded.line,
                               stripped.scope, std::string());
}

} // namespace

void BuildItems(const std::vector<RecordedStatement>& statements, const std::vector<std::string>& lines,
                long language, clsOneFile& file)
{
    for (const RecordedStatement& recorded : statements) {
        const Statement statement{recorded, lines, file};
        if (language == LANGUAGE_C || language == LANGUAGE_JAVA) {
            if (recorded.scopeCode == ClassEndCode)
                file.EndOfClass(recorded.className, recorded.line);
            else if (recorded.scopeCode != BasicVariableCode)
                AddStatement(statement);
        } else if (language == LANGUAGE_BASIC) {
            // In Basic, every code but BasicVariableCode takes the procedure path, which drops
            // text without "Function" or "Sub".
            if (recorded.scopeCode == BasicVariableCode)
                AddBasicVariable(statement);
            else
                AddBasicProc(statement);
        }
    }
}

} // namespace codescan
