// The symbol header of a resource script: reading, symbols and writing back.
#include "clsResIncludes.h"

#include "FileReplacement.h"
#include "ResourceNumber.h"
#include "RuntimeError.h"
#include "TextLines.h"
#include "UtilsPaths.h"

namespace cbuilder::resources {

namespace {

// Keeps a header as two linked views: the lines as read, and a symbol table indexed from 1 in
// which each define line points to its symbol. Edits touch only the table; MakeText then walks the
// lines again, renders the defines from the table and appends the symbols that came from no line.
// The path and the failure flag set by LoadIncludeFile decide in CheckTarget whether a file may be
// replaced, so that check must come before any write, and MarkWritten after it.
constexpr long SubscriptOutOfRange = 9;

// The words of a line split at blanks and TABs.
std::vector<std::string> SplitWords(const std::string& text)
{
    std::vector<std::string> words;
    std::size_t start = text.find_first_not_of(" \t");
    while (start != std::string::npos) {
        const std::size_t stop = text.find_first_of(" \t", start);
        // On the last word stop is npos, and substr clamps the length to the end of the text;
        // start then becomes npos too and ends the loop.
        words.push_back(text.substr(start, stop - start));
        start = stop == std::string::npos ? stop : text.find_first_not_of(" \t", stop);
    }
    return words;
}

// A header name resolved against the script's folder.
std::string TargetFolderPath(const std::string& name, const std::string& folder)
{
    return IsAbsolutePath(name) ? name : MakeAbsPath(name, folder);
}

} // namespace

void clsResIncludes::CheckIndex(std::int32_t index)
{
    // MaxSymbols itself is a valid index, because symbols count from 1 and slot 0 holds none.
    if (index < 0 || index > MaxSymbols)
        throw velkast::errors::RuntimeError(SubscriptOutOfRange, "Subscript out of range");
}

void clsResIncludes::SetCount(std::int32_t value)
{
    CheckIndex(value);
    // Slots above a lowered count keep their contents, but MakeText no longer writes them.
    count_ = value;
}

clsResIncludes::Symbol& clsResIncludes::SymbolAt(std::int32_t index)
{
    CheckIndex(index);
    // The table grows on demand, so a reference returned earlier may dangle after a call with a
    // higher index.
    if (symbols_.size() <= static_cast<std::size_t>(index))
        symbols_.resize(static_cast<std::size_t>(index) + 1);
    return symbols_[static_cast<std::size_t>(index)];
}

std::string clsResIncludes::ID(std::int32_t index) const
{
    CheckIndex(index);
    return SymbolOrEmpty(index).ID;
}

std::string clsResIncludes::value(std::int32_t index) const
{
    CheckIndex(index);
    return SymbolOrEmpty(index).value;
}

void clsResIncludes::SetID(std::int32_t index, const std::string& text) { SymbolAt(index).ID = text; }
void clsResIncludes::Setvalue(std::int32_t index, const std::string& text) { SymbolAt(index).value = text; }

void clsResIncludes::SetAt(std::int32_t index, const std::string& id, const std::string& text)
{
    // The symbol's line number stays, so a define read from the file is rewritten in its old
    // place.
    Symbol& symbol = SymbolAt(index);
    symbol.ID = id;
    symbol.value = text;
}

// Setting the count to zero is what lets LoadIncludeFile read a file again.
void clsResIncludes::Clear()
{
    count_ = 0;
    AlreadyIncluded = false;
    symbols_.clear();
    lines_.clear();
    readPath_.clear();
    readFailed_ = false;
}

// A "#define" of exactly three words is a symbol: any other (a trailing
// comment, a value of several words, a macro body) stays a plain line. At
// most MaxSymbolsRead symbols are taken from one file.
void clsResIncludes::ReadDefine(const std::string& text, std::int32_t lineNumber)
{
    if (text.compare(0, 7, "#define") != 0 || count_ >= MaxSymbolsRead)
        return;
    const std::vector<std::string> words = SplitWords(text);
    if (words.size() != 3)
        return;
    // Counting first gives the first symbol index 1, which leaves 0 in a line's symbol field to
    // mean a plain line.
    ++count_;
    Symbol& symbol = SymbolAt(count_);
    symbol = Symbol{words[1], words[2], lineNumber};
    // Relies on the caller having already pushed this line onto lines_.
    lines_.back().symbol = count_;
}

bool clsResIncludes::LoadIncludeFile(const std::string& fName, const std::string& scriptFolder)
{
    // Symbols already present are kept and the file is not read, whatever name is passed.
    if (count_ > 0)
        return true;
    lines_.clear();
    FileName = fName;
    readPath_ = TargetFolderPath(fName, scriptFolder);
    const std::optional<std::string> bytes = services_.os.ReadFile(readPath_);
    std::vector<TextLine> lines = bytes ? SplitTextLines(*bytes) : std::vector<TextLine>{};
    // A header with too many lines counts as unread, since writing back a part of it would lose
    // the rest.
    readFailed_ = !bytes || lines.size() > static_cast<std::size_t>(MaxLines);
    if (readFailed_) {
        lines_.clear();
        return false;
    }
    for (TextLine& line : lines) {
        lines_.push_back(Line{std::move(line.text), std::move(line.end), 0});
        // The size after the push is a line number from 1, so 0 stays free to mark symbols that
        // came from no line.
        ReadDefine(lines_.back().text, static_cast<std::int32_t>(lines_.size()));
    }
    return count_ > 0;
}

std::string clsResIncludes::TargetPath(const std::string& scriptFolder) const
{
    return readPath_.empty() ? TargetFolderPath(FileName, scriptFolder) : readPath_;
}

std::string clsResIncludes::CheckTarget(const std::string& scriptFolder)
{
    const std::string target = TargetPath(scriptFolder);
    if (readFailed_)
        return "The symbol header '" + target + "' could not be read whole; it is not replaced.";
    // An empty readPath_ means no header was loaded or written, so an existing file there holds
    // content this object doesn't know.
    if (readPath_.empty() && services_.os.FileLength(target).has_value())
        return "The symbol header '" + target + "' exists but the script does not include it; it is not replaced.";
    return "";
}

clsResIncludes::Symbol clsResIncludes::SymbolOrEmpty(std::int32_t index) const
{
    // A slot never filled yields an empty symbol, so reading does not grow the table.
    return static_cast<std::size_t>(index) < symbols_.size() ? symbols_[static_cast<std::size_t>(index)] : Symbol{};
}

// New lines end like the header's first line that has an end; CR LF in a
// new header.
std::string clsResIncludes::NewLineEnd() const
{
    for (const Line& line : lines_)
        if (!line.end.empty())
            return line.end;
    return "\r\n";
}

std::string clsResIncludes::DefineLine(const Symbol& symbol) const
{
    return "#define " + symbol.ID + "\t" + symbol.value;
}

std::string clsResIncludes::MakeText() const
{
    std::vector<TextLine> lines;
    for (const Line& line : lines_) {
        if (line.symbol == 0) {
            lines.push_back(TextLine{line.text, line.end});
            continue;
        }
        // With the count lowered from 3 to 2, the line of symbol 3 is dropped here. Symbols whose
        // ID is itself a number get no define.
        if (line.symbol <= count_ && !IsResourceNumber(SymbolOrEmpty(line.symbol).ID))
            lines.push_back(TextLine{DefineLine(SymbolOrEmpty(line.symbol)), line.end});
    }
    const std::string newEnd = NewLineEnd();
    for (std::int32_t k = 1; k <= count_; ++k) {
        const Symbol symbol = SymbolOrEmpty(k);
        if (symbol.line == 0 && !IsResourceNumber(symbol.ID)) {
            // Without this, a last line lacking an end would run together with the first added
            // define.
            if (!lines.empty() && lines.back().end.empty())
                lines.back().end = newEnd;
            lines.push_back(TextLine{DefineLine(symbol), newEnd});
        }
    }
    std::string text;
    for (const TextLine& line : lines)
        text += line.text + line.end;
    return text;
}

void clsResIncludes::MarkWritten(const std::string& path)
{
    // Recording the path keeps the next CheckTarget from refusing the file just written. The lines
    // stay as read, so added symbols are again appended once by the next MakeText.
    readPath_ = path;
    readFailed_ = false;
}

std::string clsResIncludes::Save(const std::string& scriptFolder)
{
    // Without symbols nothing is written, and an existing header stays as it is.
    if (count_ == 0)
        return "";
    if (std::string refused = CheckTarget(scriptFolder); !refused.empty())
        return refused;
    try {
        FileReplacement replacement(services_.os);
        replacement.Add(TargetPath(scriptFolder), MakeText());
        replacement.Commit();
        MarkWritten(TargetPath(scriptFolder));
    } catch (const velkast::errors::RuntimeError& error) {
        return error.Description();
    }
    return "";
}

} // namespace cbuilder::resources
