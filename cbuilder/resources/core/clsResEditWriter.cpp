// The writer of the resource script model. Every line that belongs to no
// recognised resource is copied as it was read, with its own line end; an
// unchanged resource is copied as it stood; a changed one is regenerated in
// the place of its old lines; deleted ones lose their lines; new ones are
// written together after the last recognised resource. The script and its
// changed symbol header are written to temporary files and replace the old
// files only when both were written, so a failure leaves both as they were.
#include "clsResEdit.h"

#include "FileReplacement.h"
#include "RuntimeError.h"
#include "TextLines.h"

namespace cbuilder::resources {

namespace {

// The error a lookup of a resource that is not in its collection raises.
constexpr long InvalidProcedureCall = 5;

template <class Collection>
auto& Lookup(const Collection& collection, const std::string& key)
{
    auto* object = collection.Find(key);
    if (!object)
        throw velkast::errors::RuntimeError(InvalidProcedureCall, "Invalid procedure call or argument");
    return *object;
}

bool EndsWithLineEnd(const std::string& text)
{
    return !text.empty() && (text.back() == '\n' || text.back() == '\r');
}

// Copies a line as it was read. A line ending with a lone CR, written
// before one that begins with LF (an empty line), would read back as one
// CR LF end: that end becomes CR LF so that the empty line stays.
void AppendVerbatim(std::string& out, const std::string& text, const std::string& end)
{
    if (!out.empty() && out.back() == '\r' && text.empty() && end == "\n")
        out += '\n';
    out += text;
    out += end;
}

} // namespace

// New text ends its lines like the first line the writer never rewrites
// (so that a second regeneration makes the same choice), else like the
// first line; CR LF in a script without line ends.
std::string clsResEdit::LineEnd__() const
{
    for (const ScriptLine& line : lines_)
        if (line.tag.empty() && !line.end.empty())
            return line.end;
    for (const ScriptLine& line : lines_)
        if (!line.end.empty())
            return line.end;
    return "\r\n";
}

// Writes a generated text on lines of its own: after a line end, and
// followed by one unless it brings its own.
void clsResEdit::AppendText__(std::string& out, const std::string& text) const
{
    if (text.empty())
        return;
    if (!out.empty() && !EndsWithLineEnd(out))
        out += LineEnd__();
    out += text;
    if (!EndsWithLineEnd(text))
        out += LineEnd__();
}

void clsResEdit::WriteNewResources__(std::string& out)
{
    const std::string end = LineEnd__();
    const auto writeNew = [&](const auto& collection) {
        collection.ForEach([&](auto& object) {
            if (!object.Done && !object.Deleted) {
                AppendText__(out, object.MakeText());
                object.Done = true;
            }
        });
    };
    writeNew(m_icons);
    writeNew(m_bitmaps);
    writeNew(m_cursors);
    m_menus.ForEach([&](clsResMenu& menu) {
        if (!menu.Done && !menu.Deleted) {
            AppendText__(out, menu.MakeText(end));
            menu.Done = true;
        }
    });
    m_accel.ForEach([&](clsResAccel& table) {
        if (!table.Done && !table.Deleted) {
            AppendText__(out, table.MakeText(end));
            table.Done = true;
        }
    });
    if (!m_strings.Done) {
        AppendText__(out, m_strings.MakeText(end));
        m_strings.Done = true;
    }
}

// Writes the run of lines that begins at i with a tag and moves i past it.
void clsResEdit::WriteTagged__(std::string& out, std::vector<std::string>& tags, std::size_t& i)
{
    const std::string tag = tags[i];
    const std::string key = tag.substr(1);
    const std::string end = LineEnd__();
    const auto copyRun = [&](bool write, auto sameRun) {
        for (; i < lines_.size() && sameRun(tags[i]); ++i)
            if (write)
                AppendVerbatim(out, lines_[i].text, lines_[i].end);
    };
    const auto sameTag = [&](const std::string& t) { return t == tag; };
    const auto picture = [&](clsResPicture& object) {
        if (object.Deleted)
            ;
        else if (object.Dirty)
            AppendText__(out, object.MakeText());
        else
            AppendVerbatim(out, lines_[i].text, lines_[i].end);
        object.Done = true;
        ++i;
    };
    const auto block = [&](auto& object, const std::string& text) {
        copyRun(!object.Dirty && !object.Deleted, sameTag);
        if (object.Dirty && !object.Deleted)
            AppendText__(out, text);
        object.Done = true;
    };
    switch (tag[0]) {
    case 'i': picture(Lookup(m_icons, key)); break;
    case 'b': picture(Lookup(m_bitmaps, key)); break;
    case 'c': picture(Lookup(m_cursors, key)); break;
    case 'm': {
        clsResMenu& menu = Lookup(m_menus, key);
        block(menu, menu.Dirty ? menu.MakeText(end) : "");
        break;
    }
    case 'a': {
        clsResAccel& table = Lookup(m_accel, key);
        block(table, table.Dirty ? table.MakeText(end) : "");
        break;
    }
    case 's':
        if (!m_strings.Dirty) {
            copyRun(true, [](const std::string& t) { return !t.empty() && t[0] == 's'; });
            m_strings.Done = true;
            break;
        }
        if (!m_strings.Done) {
            AppendText__(out, m_strings.MakeText(end));
            m_strings.Done = true;
            for (std::string& t : tags)
                if (t == "s")
                    t = "x";
        }
        copyRun(false, [](const std::string& t) { return t == "x"; });
        break;
    default:
        copyRun(false, [](const std::string& t) { return t == "x"; });
        break;
    }
}

std::string clsResEdit::ScriptText__(std::vector<std::string>& tags)
{
    std::size_t insertion = lines_.size();
    for (std::size_t i = lines_.size(); i-- > 0 && insertion == lines_.size();)
        if (!tags[i].empty())
            insertion = i;
    for (std::size_t i = lines_.size(); i-- > 0 && insertion == lines_.size();)
        if (lines_[i].text == "//]]")
            insertion = i;
    if (insertion == lines_.size() && !lines_.empty())
        insertion = lines_.size() - 1;

    const auto clearDone = [](auto& object) { object.Done = false; };
    m_icons.ForEach(clearDone);
    m_bitmaps.ForEach(clearDone);
    m_cursors.ForEach(clearDone);
    m_menus.ForEach(clearDone);
    m_accel.ForEach(clearDone);
    m_strings.Done = false;

    std::string out = byteOrderMark_;
    if (m_includes.count() > 0 && !m_includes.AlreadyIncluded)
        out += "#include \"" + m_includes.FileName + "\"" + LineEnd__();
    bool inserted = false;
    for (std::size_t i = 0; i < lines_.size();) {
        if (tags[i].empty()) {
            AppendVerbatim(out, lines_[i].text, lines_[i].end);
            ++i;
        } else {
            WriteTagged__(out, tags, i);
        }
        if (!inserted && i > insertion) {
            WriteNewResources__(out);
            inserted = true;
        }
    }
    if (!inserted)
        WriteNewResources__(out);
    return out;
}

std::string clsResEdit::Save()
{
    if (!Dirty)
        return "";
    if (FileName.empty())
        return "Empty file name!";
    std::string refused;
    m_menus.ForEach([&](clsResMenu& menu) {
        if (refused.empty())
            if (std::string problem = menu.Verify(); !problem.empty())
                refused = "Error while verifying menu '" + menu.menuID + "'\r\n" + problem;
    });
    if (!refused.empty())
        return refused;
    const bool writesHeader = m_includes.Dirty && m_includes.count() > 0;
    if (writesHeader)
        if (std::string problem = m_includes.CheckTarget(scriptFolder_); !problem.empty())
            return problem;
    const bool addsInclude = m_includes.count() > 0 && !m_includes.AlreadyIncluded;
    const std::string headerPath = m_includes.TargetPath(scriptFolder_);
    try {
        std::vector<std::string> tags;
        for (const ScriptLine& line : lines_)
            tags.push_back(line.tag);
        FileReplacement replacement(services_.os);
        replacement.Add(FileName, ScriptText__(tags));
        if (writesHeader)
            replacement.Add(headerPath, m_includes.MakeText());
        replacement.Commit();
        for (std::size_t i = 0; i < lines_.size(); ++i)
            lines_[i].tag = tags[i];
        if (writesHeader)
            m_includes.MarkWritten(headerPath);
        if (addsInclude)
            AddHeaderToProject__(headerPath);
    } catch (const velkast::errors::RuntimeError& error) {
        return "Run time error: " + error.Description() + "(" + std::to_string(error.Number()) + ")";
    }
    Dirty = false;
    return "";
}

void clsResEdit::AddHeaderToProject__(const std::string& headerPath)
{
    if (!services_.project.AddHeaderFile(headerPath))
        return;
    services_.project.SaveProject();
    services_.project.CreateSTDAFXFile();
}

} // namespace cbuilder::resources
