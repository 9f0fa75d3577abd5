/*
 * Reads a script and the files it includes, and hands the lines of compiled sections to the sink,
 * one at a time and in order. The text of each file passes through three steps: continued lines
 * are joined, comments are removed, then each line is either handled as a directive or passed on.
 * The macros belong to the whole run, not to one file, so a #define in an included file counts for
 * the lines after the #include. The sink sees the macro table as it stands at that line; later
 * lines may change it.
 */
#include "ScriptPreprocessor.h"

#include "ConditionExpression.h"

#include <algorithm>
#include <cctype>
#include <vector>

namespace velkast::rescribe {

namespace {

// Includes nested deeper than this are taken to loop.
constexpr int MaximumIncludeDepth = 16;

std::string_view Trimmed(std::string_view text)
{
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
        text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.remove_suffix(1);
    return text;
}

// The lines of a file with continued lines joined: a backslash at the end
// of a line joins the next one to it.
std::vector<std::string> LogicalLines(std::string_view text)
{
    std::vector<std::string> lines;
    std::string line;
    bool continued = false;
    while (!text.empty() || continued) {
        const std::size_t end = std::min(text.find('\n'), text.size());
        std::string_view physical = text.substr(0, end);
        text.remove_prefix(std::min(end + 1, text.size()));
        // Goes before the test for a backslash, since a carriage return after the backslash would
        // hide the continuation.
        if (!physical.empty() && physical.back() == '\r')
            physical.remove_suffix(1);
        line += physical;
        // A backslash that ends the last line of the file has nothing to join and stays in the
        // line.
        continued = !line.empty() && line.back() == '\\' && !text.empty();
        if (continued) {
            line.pop_back();
            continue;
        }
        lines.push_back(std::move(line));
        line.clear();
    }
    return lines;
}

// Removes the comments of a line; a block comment may go on over lines.
// Quoted texts are copied whole: "//" in a string is no comment.
class CommentRemover {
public:
    std::string Line(std::string_view line)
    {
        std::string text;
        std::size_t i = 0;
        while (i < line.size()) {
            if (inBlockComment_) {
                const std::size_t end = line.find("*/", i);
                if (end == std::string_view::npos)
                    return text;
                inBlockComment_ = false;
                text += ' ';
                i = end + 2;
            } else if (line[i] == '"') {
                i = CopyString(line, i, text);
            } else if (line[i] == '/' && i + 1 < line.size() && line[i + 1] == '/') {
                return text;
            } else if (line[i] == '/' && i + 1 < line.size() && line[i + 1] == '*') {
                inBlockComment_ = true;
                i += 2;
            } else {
                text += line[i++];
            }
        }
        return text;
    }

private:
    // Copies the quoted text that starts at i; answers the position after it.
    static std::size_t CopyString(std::string_view line, std::size_t i, std::string& text)
    {
        text += line[i++];
        while (i < line.size()) {
            const char c = line[i++];
            text += c;
            // An escaped quote does not end the text. A doubled one ends it and at once starts the
            // next, so that text is copied whole as well.
            if (c == '\\' && i < line.size())
                text += line[i++];
            else if (c == '"')
                break;
        }
        return i;
    }

    bool inBlockComment_ = false;
};

// The state of one #if ... #endif.
struct Conditional {
    bool enclosingActive = true; // the section around it is compiled
    bool taken = false;          // one of its branches held already
    bool active = true;          // the current branch is compiled
};

class Preprocessor {
public:
    Preprocessor(const std::string& scriptPath, const ReadScriptFile& read, const ActiveLineSink& sink)
        : scriptPath_(scriptPath), read_(read), sink_(sink)
    {
        // The resource compiler predefines this symbol, and headers test it to hide from that
        // compiler what it cannot read.
        macros_["RC_INVOKED"] = {"1", false};
    }

    void File(const std::string& path, int depth)
    {
        if (const std::optional<std::string> text = read_(path))
            Text(path, *text, depth);
    }

private:
    void Text(const std::string& path, std::string_view text, int depth)
    {
        CommentRemover comments;
        for (const std::string& logical : LogicalLines(text)) {
            // Runs for the lines of uncompiled sections too, so that a block comment which begins
            // or ends there is still tracked.
            const std::string line = comments.Line(logical);
            const std::string_view trimmed = Trimmed(line);
            if (!trimmed.empty() && trimmed.front() == '#')
                Directive(Trimmed(trimmed.substr(1)), path, depth);
            else if (Active())
                sink_(line, macros_);
        }
    }

    // The innermost entry is enough, because it is made active only when the section around it is.
    bool Active() const { return conditionals_.empty() || conditionals_.back().active; }

    void Directive(std::string_view directive, const std::string& path, int depth)
    {
        std::size_t nameEnd = 0;
        // Stops at the first character that is no letter, so "#if(A)" gives the name "if" and the
        // rest "(A)".
        while (nameEnd < directive.size() && std::isalpha(static_cast<unsigned char>(directive[nameEnd])))
            ++nameEnd;
        const std::string_view name = directive.substr(0, nameEnd);
        const std::string_view rest = Trimmed(directive.substr(nameEnd));
        if (name == "if" || name == "ifdef" || name == "ifndef") {
            // An entry is pushed even in an uncompiled section, so that its #endif closes this
            // entry and not the outer one.
            Conditional conditional;
            conditional.enclosingActive = Active();
            conditional.active = conditional.enclosingActive && Holds(name, rest);
            conditional.taken = conditional.active;
            conditionals_.push_back(conditional);
        } else if (name == "elif" && !conditionals_.empty()) {
            Conditional& conditional = conditionals_.back();
            // With "#if 0", "#elif 1" and "#else", taken is still false here, so this branch is
            // compiled and taken turns true; the #else then finds it true and is left out.
            conditional.active = conditional.enclosingActive && !conditional.taken && ConditionHolds(rest, macros_);
            conditional.taken = conditional.taken || conditional.active;
        } else if (name == "else" && !conditionals_.empty()) {
            Conditional& conditional = conditionals_.back();
            // Must be worked out before taken is set below, or no #else would ever be compiled.
            conditional.active = conditional.enclosingActive && !conditional.taken;
            conditional.taken = true;
        } else if (name == "endif" && !conditionals_.empty()) {
            conditionals_.pop_back();
        } else if (!Active()) {
            // The conditional directives above are followed everywhere, to keep the nesting right;
            // those below act only in compiled sections.
            return;
        } else if (name == "define") {
            Define(rest);
        } else if (name == "undef") {
            macros_.erase(std::string(FirstWord(rest)));
        } else if (name == "include") {
            Include(rest, path, depth);
        }
    }

    bool Holds(std::string_view directive, std::string_view rest) const
    {
        if (directive == "if")
            return ConditionHolds(rest, macros_);
        const bool defined = macros_.count(std::string(FirstWord(rest))) != 0;
        return directive == "ifdef" ? defined : !defined;
    }

    static std::string_view FirstWord(std::string_view text)
    {
        std::size_t end = 0;
        while (end < text.size() && (std::isalnum(static_cast<unsigned char>(text[end])) || text[end] == '_'))
            ++end;
        return text.substr(0, end);
    }

    void Define(std::string_view rest)
    {
        const std::string_view name = FirstWord(rest);
        if (name.empty())
            return;
        Macro macro;
        // Only a parenthesis right after the name starts parameters: "A(x) x" has them, while "A
        // (1)" is a plain macro with the value "(1)".
        macro.functionLike = name.size() < rest.size() && rest[name.size()] == '(';
        macro.value = Trimmed(rest.substr(name.size()));
        macros_[std::string(name)] = macro;
    }

    void Include(std::string_view rest, const std::string& includingFile, int depth)
    {
        // A name in angle brackets is passed over, so the macros of such a header stay undefined.
        // The depth limit ends a chain of files that include each other.
        if (rest.size() < 2 || rest.front() != '"' || depth >= MaximumIncludeDepth)
            return;
        const std::size_t close = rest.find('"', 1);
        if (close == std::string_view::npos)
            return;
        const std::string name(rest.substr(1, close - 1));
        for (const std::string& candidate : Candidates(name, includingFile))
            if (const std::optional<std::string> text = read_(candidate)) {
                // The file found becomes the including file for its own #include lines, so they
                // are looked up beside it first.
                Text(candidate, *text, depth + 1);
                return;
            }
    }

    std::vector<std::string> Candidates(const std::string& name, const std::string& includingFile) const
    {
        if (name.empty())
            return {};
        if (name[0] == '\\' || name[0] == '/' || (name.size() > 1 && name[1] == ':'))
            return {name};
        const std::string scriptFolder = FolderOf(scriptPath_);
        std::vector<std::string> candidates;
        // For C:\app\app.rc with "res.h" the paths are C:\app\res.h, C:\app\Debug\res.h and
        // C:\app\Release\res.h: the first two folders are the same here, and the repeated path is
        // dropped so that it is not tried twice.
        for (const std::string& folder : {FolderOf(includingFile), scriptFolder, Joined(scriptFolder, "Debug"),
                                          Joined(scriptFolder, "Release")}) {
            const std::string candidate = Joined(folder, name);
            if (std::find(candidates.begin(), candidates.end(), candidate) == candidates.end())
                candidates.push_back(candidate);
        }
        return candidates;
    }

    static std::string Joined(const std::string& folder, const std::string& name)
    {
        // With an empty folder the name stays relative; a separator put before it would make it
        // start at the root.
        return folder.empty() ? name : folder + "\\" + name;
    }

    const std::string& scriptPath_;
    const ReadScriptFile& read_;
    const ActiveLineSink& sink_;
    ScriptMacros macros_;
    std::vector<Conditional> conditionals_;
};

} // namespace

std::string FolderOf(const std::string& path)
{
    const std::size_t separator = path.find_last_of("\\/");
    return separator == std::string::npos ? std::string() : path.substr(0, separator);
}

void PreprocessScript(const std::string& scriptPath, const ReadScriptFile& read, const ActiveLineSink& sink)
{
    Preprocessor(scriptPath, read, sink).File(scriptPath, 0);
}

} // namespace velkast::rescribe
