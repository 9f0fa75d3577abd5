// The reader of the resource script model: lines, the walk over them and
// the block parsers of menus, accelerator tables and string tables.
//
// A block the reader cannot delimit (no opener after its statement, no
// closer, nesting too deep, more entries than its table holds) fails the
// whole load, so that a later save can never take lines that belong to
// something else. A second resource of a kind and name, and string tables of
// another language than the first one, stay plain text.
#include "clsResEdit.h"

#include "scanrep/core/FileText.h"
#include "ScriptWords.h"
#include "TextLines.h"
#include "UtilsPaths.h"

#include <array>

namespace cbuilder::resources {

namespace {

// Menus nest far less deeply in practice.
constexpr int MaxMenuDepth = 64;

struct ScriptBlockError {
    std::size_t line;   // from 0
    std::string reason;
};

bool IsOneOf(const std::string& word, std::initializer_list<const char*> choices)
{
    for (const char* choice : choices)
        if (word == choice)
            return true;
    return false;
}

bool IsOpener(const std::vector<std::string>& words)
{
    return words.size() == 1 && IsOneOf(words[0], {"BEGIN", "{"});
}

bool IsCloser(const std::vector<std::string>& words)
{
    return words.size() == 1 && IsOneOf(words[0], {"END", "}"});
}

bool IsMemoryOption(const std::string& word)
{
    return IsOneOf(word, {"PRELOAD", "LOADONCALL", "FIXED", "MOVEABLE", "DISCARDABLE", "PURE", "IMPURE",
                          "SHARED", "NONSHARED"});
}

// A line between a statement and its opener: LANGUAGE, CHARACTERISTICS,
// VERSION or memory options.
bool IsOptionLine(const std::vector<std::string>& words)
{
    if (IsOneOf(words[0], {"LANGUAGE", "CHARACTERISTICS", "VERSION"}))
        return true;
    for (const std::string& word : words)
        if (!IsMemoryOption(word))
            return false;
    return true;
}

// The words after LANGUAGE joined without blanks, so "9, 1" equals "9,1".
std::string LanguageOf(const std::vector<std::string>& words)
{
    std::string language;
    for (std::size_t i = 1; i < words.size(); ++i)
        language += words[i];
    return language;
}

std::string WithoutQuotes(std::string text)
{
    if (!text.empty() && text.front() == '"')
        text.erase(0, 1);
    if (!text.empty() && text.back() == '"')
        text.pop_back();
    return text;
}

std::string CollapseBackslashes(std::string text)
{
    for (std::size_t at = text.find("\\\\"); at != std::string::npos; at = text.find("\\\\"))
        text.erase(at + 1, 1);
    return text;
}

bool HasQuote(const std::string& word)
{
    return word.find('"') != std::string::npos;
}

// A whole quoted text: a word that begins and ends with its quotes.
bool IsQuotedText(const std::string& word)
{
    return word.size() >= 2 && word.front() == '"' && word.back() == '"';
}

// A key is a quoted text as a whole, or a word without quotes.
bool IsWholeKey(const std::string& word)
{
    return !HasQuote(word) || IsQuotedText(word);
}

bool IsAccelOption(const std::string& word)
{
    return IsOneOf(word, {"NOINVERT", "VIRTKEY", "ASCII", "CONTROL", "ALT", "SHIFT"});
}

bool EndsWithOpener(const std::vector<std::string>& words)
{
    return words.size() > 2 && IsOneOf(words.back(), {"BEGIN", "{"});
}

// Whether a statement names options beside its keyword (the words after the
// name and keyword, the opener not counted).
bool HasOptionWords(const std::vector<std::string>& statement)
{
    return statement.size() > (EndsWithOpener(statement) ? 3u : 2u);
}

} // namespace

bool clsResEdit::LoadResFile(const std::string& szFileName)
{
    ClearAll();
    Dirty = false;
    FileName.clear();
    loadError_ = ResourceLoadError{};
    // The load's time is taken before reading: a file written while it is
    // read counts as newer than the model.
    const ResourceTime started = ResourceTimeNow();
    const std::optional<std::string> bytes = services_.os.ReadFile(szFileName);
    if (!bytes) {
        loadError_ = ResourceLoadError{0, "", "The file '" + szFileName + "' can not be read."};
        return false;
    }
    if (bytes->compare(0, 2, "\xFF\xFE") == 0 || bytes->compare(0, 2, "\xFE\xFF") == 0) {
        loadError_ = ResourceLoadError{0, "", "The script is UTF-16 text; only ANSI and UTF-8 scripts are read."};
        return false;
    }
    ReadLines__(*bytes);
    scriptFolder_ = ExtractPath(szFileName);
    services_.os.SetCurrentFolder(scriptFolder_);
    try {
        WalkLines__();
    } catch (const ScriptBlockError& error) {
        loadError_ = ResourceLoadError{static_cast<std::int32_t>(error.line + 1), lines_[error.line].text,
                                       error.reason};
        ClearAll();
        return false;
    }
    FileName = szFileName;
    LastTimeLoaded = started;
    return true;
}

void clsResEdit::ReadLines__(const std::string& bytes)
{
    std::string_view text(bytes);
    if (text.substr(0, 3) == "\xEF\xBB\xBF") {
        byteOrderMark_ = std::string(text.substr(0, 3));
        text.remove_prefix(3);
    }
    bool inComment = false;
    for (TextLine& line : SplitTextLines(text)) {
        startsInComment_.push_back(inComment);
        inComment = SplitScriptLine(line.text, false, inComment).commentOpen;
        lines_.push_back(ScriptLine{std::move(line.text), std::move(line.end), ""});
    }
    startsInComment_.push_back(inComment);
}

std::vector<std::string> clsResEdit::ParseLine__(std::size_t index, bool includeComma) const
{
    return SplitScriptLine(lines_[index].text, includeComma, startsInComment_[index]).words;
}

clsResEdit::LogicalLine clsResEdit::ParseLogicalLine__(std::size_t index, bool includeComma) const
{
    LogicalLine logical{{}, index};
    for (;;) {
        ScriptWords part = SplitScriptLine(lines_[logical.last].text, includeComma, startsInComment_[logical.last]);
        logical.words.insert(logical.words.end(), part.words.begin(), part.words.end());
        if (!part.endsWithComma || logical.last + 1 >= lines_.size())
            return logical;
        ++logical.last;
    }
}

std::string clsResEdit::CleanTheWord__(const std::string& word)
{
    return CollapseBackslashes(WithoutQuotes(scanrep::FileText::Trim(word)));
}

// A word holds no blank or TAB already; the name keeps any other character,
// so that it is written back as it was read.
std::string clsResEdit::CleanTheWord2__(const std::string& word)
{
    return CollapseBackslashes(word);
}

// A block is regenerated without its comments: one that opens a comment
// running on past the block would uncover the lines after it.
void clsResEdit::TagLines__(std::size_t first, std::size_t last, const std::string& tag)
{
    if (startsInComment_[last + 1])
        throw ScriptBlockError{last, "A comment opened in the block runs on after its end."};
    for (std::size_t i = first; i <= last; ++i)
        lines_[i].tag = tag;
}

void clsResEdit::WalkLines__()
{
    for (std::size_t d = 0; d < lines_.size(); ++d) {
        const std::vector<std::string> words = ParseLine__(d, false);
        const std::size_t e = words.size();
        if (e >= 3 && IsOneOf(words[1], {"ICON", "BITMAP", "CURSOR"}))
            ReadPicture__(d, words);
        else if (e >= 2 && words[1] == "MENU")
            d = ReadMenuStatement__(d, words);
        else if (e >= 2 && words[1] == "ACCELERATORS")
            d = ReadAccelStatement__(d, words);
        else if (e == 2 && m_includes.count() == 0 && words[0] == "#include")
            ReadInclude__(words);
        else if (e >= 1 && words[0] == "STRINGTABLE")
            d = ReadStringTable__(d);
        else if (e >= 1 && words[0] == "LANGUAGE")
            currentLanguage_ = LanguageOf(words);
    }
}

void clsResEdit::ReadPicture__(std::size_t d, const std::vector<std::string>& words)
{
    const std::string file = CleanTheWord__(words.back());
    const std::string name = CleanTheWord2__(words[0]);
    const auto take = [&](auto& collection, auto object, const char* kind) {
        if (collection.Contains(name) || startsInComment_[d + 1] || !object->LoadPictureType(name, file, scriptFolder_))
            return;
        collection.Add(std::move(object), name);
        lines_[d].tag = kind + name;
    };
    if (words[1] == "ICON")
        take(m_icons, std::make_unique<clsResIcon>(services_), "i");
    else if (words[1] == "BITMAP")
        take(m_bitmaps, std::make_unique<clsResBitmap>(services_), "b");
    else
        take(m_cursors, std::make_unique<clsResCursor>(services_), "c");
}

std::size_t clsResEdit::ReadMenuStatement__(std::size_t d, const std::vector<std::string>& words)
{
    auto menu = std::make_unique<clsResMenu>();
    menu->menuID = CleanTheWord2__(words[0]);
    menu->ShortStatement = !HasOptionWords(words);
    const std::size_t last = ParseMenus__(d, words, *menu);
    const std::string name = menu->menuID;
    if (!m_menus.Contains(name)) {
        m_menus.Add(std::move(menu), name);
        TagLines__(d, last, "m" + name);
    }
    return last;
}

std::size_t clsResEdit::ReadAccelStatement__(std::size_t d, const std::vector<std::string>& words)
{
    auto table = std::make_unique<clsResAccel>();
    table->Name = CleanTheWord2__(words[0]);
    table->ShortStatement = !HasOptionWords(words);
    const std::size_t last = ParseAccel__(d, words, *table);
    const std::string name = table->Name;
    if (!m_accel.Contains(name)) {
        m_accel.Add(std::move(table), name);
        TagLines__(d, last, "a" + name);
    }
    return last;
}

// Every string table of the first table's language goes into m_strings;
// tables of another language are only delimited and stay plain text.
std::size_t clsResEdit::ReadStringTable__(std::size_t d)
{
    const std::vector<std::string> statement = ParseLine__(d, false);
    clsResString other;
    const std::int32_t countBefore = m_strings.count();
    std::string language = currentLanguage_;
    const std::size_t last = ParseStringTable__(d, statement, other, language);
    if (stringLanguage_ && *stringLanguage_ != language)
        return last;
    stringLanguage_ = language;
    for (std::int32_t i = 1; i <= other.count(); ++i) {
        if (countBefore + i > clsResString::MaxEntries)
            throw ScriptBlockError{d, "The string tables hold more than 4096 strings."};
        m_strings.SetCount(countBefore + i);
        m_strings.SetAt(countBefore + i, other.ID(i), other.Text(i));
    }
    TagLines__(d, last, "s");
    return last;
}

void clsResEdit::ReadInclude__(const std::vector<std::string>& words)
{
    const std::string name = WithoutQuotes(words[1]);
    const std::string path = IsAbsolutePath(name) ? name : MakeAbsPath(name, scriptFolder_);
    if (name.empty() || !services_.os.FileLength(path).has_value())
        return;
    if (m_includes.LoadIncludeFile(name, scriptFolder_))
        m_includes.AlreadyIncluded = true;
}

std::size_t clsResEdit::FindOpener__(std::size_t d, const std::vector<std::string>& statement,
                                     std::string& language) const
{
    if (EndsWithOpener(statement) || (statement.size() == 2 && IsOneOf(statement.back(), {"BEGIN", "{"})))
        return d;
    for (std::size_t i = d + 1; i < lines_.size(); ++i) {
        const std::vector<std::string> words = ParseLine__(i, false);
        if (words.empty())
            continue;
        if (IsOpener(words))
            return i;
        if (!IsOptionLine(words))
            break;
        if (words[0] == "LANGUAGE")
            language = LanguageOf(words);
    }
    throw ScriptBlockError{d, "No BEGIN or { follows the statement."};
}

std::size_t clsResEdit::ParseMenus__(std::size_t d, const std::vector<std::string>& statement,
                                     clsResMenu& menu) const
{
    std::string language;
    int level = 1;
    bool popupOpen = false;   // the last entry read is a POPUP whose block comes next
    for (std::size_t i = FindOpener__(d, statement, language) + 1; i < lines_.size(); ++i) {
        const LogicalLine line = ParseLogicalLine__(i, true);
        const std::vector<std::string>& words = line.words;
        if (IsOpener(words) && !popupOpen)
            throw ScriptBlockError{i, "A block opens in the menu after no POPUP."};
        if (IsOpener(words) && ++level > MaxMenuDepth)
            throw ScriptBlockError{i, "The menu nests deeper than 64 levels."};
        if (!words.empty())
            popupOpen = words.size() > 1 && words[0] == "POPUP";
        if (IsCloser(words) && --level == 0)
            return i;
        if (words.size() > 1 && IsOneOf(words[0], {"MENUITEM", "POPUP"})) {
            if (menu.MenuCount() == clsResMenu::MaxEntries)
                throw ScriptBlockError{i, "The menu holds more than 32767 entries."};
            if (!IsQuotedText(words[1]) && words[1] != "SEPARATOR")
                throw ScriptBlockError{i, "A menu item's text is not one quoted text."};
            const std::int16_t entry = menu.InsertNew();
            menu.SetText(entry, WithoutQuotes(words[1]));
            menu.Setlevel(entry, static_cast<std::int16_t>(level - 1));
            std::size_t options = 2;
            if (words[0] == "MENUITEM" && words[1] == "SEPARATOR") {
                menu.SetText(entry, "");
                menu.SetSeparator(entry, true);
                options = words.size();
            } else if (words[0] == "MENUITEM") {
                if (words.size() > 2 && HasQuote(words[2]))
                    throw ScriptBlockError{i, "A menu item's ID holds a quote."};
                menu.SetID(entry, words.size() > 2 ? words[2] : "");
                options = 3;
            }
            for (; options < words.size(); ++options) {
                menu.SetGrayed(entry, menu.Grayed(entry) || words[options] == "GRAYED");
                menu.SetInactive(entry, menu.Inactive(entry) || words[options] == "INACTIVE");
                menu.SetChecked(entry, menu.Checked(entry) || words[options] == "CHECKED");
            }
        }
        i = line.last;
    }
    throw ScriptBlockError{d, "No END or } closes the menu."};
}

// An entry is a key and an ID, then its type and options; a line of
// option words alone gives them to the entry before it.
std::size_t clsResEdit::ParseAccel__(std::size_t d, const std::vector<std::string>& statement,
                                     clsResAccel& table) const
{
    std::string language;
    for (std::size_t i = FindOpener__(d, statement, language) + 1; i < lines_.size(); ++i) {
        const LogicalLine line = ParseLogicalLine__(i, true);
        const std::vector<std::string>& words = line.words;
        if (IsCloser(words))
            return i;
        if (IsOpener(words))
            throw ScriptBlockError{i, "A block opens inside the accelerator table."};
        std::size_t options = 0;
        if (words.size() >= 2 && !IsAccelOption(words[0])) {
            if (table.count() == clsResAccel::MaxEntries)
                throw ScriptBlockError{i, "The accelerator table holds more than 4096 entries."};
            if (!IsWholeKey(words[0]) || HasQuote(words[1]))
                throw ScriptBlockError{i, "An accelerator's key or ID is not one word."};
            table.SetCount(table.count() + 1);
            table.SetKey(table.count(), words[0]);
            table.SetID(table.count(), words[1]);
            options = 2;
        }
        const std::int32_t entry = table.count();
        for (; options < words.size(); ++options) {
            const std::string& word = words[options];
            table.SetNoinvert(entry, table.Noinvert(entry) || word == "NOINVERT");
            table.SetVirtual(entry, table.Virtual(entry) || word == "VIRTKEY");
            table.SetControl(entry, table.Control(entry) || word == "CONTROL");
            table.SetAlt(entry, table.Alt(entry) || word == "ALT");
            table.SetShift(entry, table.Shift(entry) || word == "SHIFT");
        }
        i = line.last;
    }
    throw ScriptBlockError{d, "No END or } closes the accelerator table."};
}

// An entry is an ID and its quoted text, separated by blanks or a comma;
// the text may stand on the line after the ID. Comment lines are no entries.
std::size_t clsResEdit::ParseStringTable__(std::size_t d, const std::vector<std::string>& statement,
                                           clsResString& table, std::string& language) const
{
    for (std::size_t i = FindOpener__(d, statement, language) + 1; i < lines_.size(); ++i) {
        std::vector<std::string> words = ParseLine__(i, true);
        if (words.empty())
            continue;
        if (IsCloser(words))
            return i;
        if (IsOpener(words))
            throw ScriptBlockError{i, "A block opens inside the string table."};
        if (table.count() == clsResString::MaxEntries)
            throw ScriptBlockError{i, "The string table holds more than 4096 strings."};
        if (HasQuote(words[0]))
            throw ScriptBlockError{i, "A string of the table has no ID."};
        std::string text = words.size() == 2 ? words[1] : "";
        if (words.size() == 1 && i + 1 < lines_.size()) {
            const std::vector<std::string> next = ParseLine__(i + 1, true);
            if (next.size() == 1 && next[0].front() == '"') {
                text = next[0];
                ++i;
            }
        }
        if (!IsQuotedText(text))
            throw ScriptBlockError{i, "A string of the table is not an ID and a quoted text."};
        table.SetCount(table.count() + 1);
        table.SetAt(table.count(), words[0], WithoutQuotes(text));
    }
    throw ScriptBlockError{d, "No END or } closes the string table."};
}

} // namespace cbuilder::resources
