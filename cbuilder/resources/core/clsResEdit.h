// clsResEdit, the in-memory model of one resource script. The reader keeps
// every line of the script with its own line end and recognises icons,
// bitmaps, cursors, menus, accelerator tables and string tables, plus the
// first "#include" that names a header of "#define" symbols. The lines of a
// recognised resource are tagged with it, so that Save regenerates exactly
// those lines and copies every other line as it was read.
#pragma once

#include "ResourceCollection.h"
#include "ResourceServices.h"
#include "ResourceTime.h"
#include "clsResAccel.h"
#include "clsResBitmap.h"
#include "clsResCursor.h"
#include "clsResIcon.h"
#include "clsResIncludes.h"
#include "clsResMenu.h"
#include "clsResString.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace cbuilder::resources {

// Why a script was not loaded: the line (from 1, 0 for the whole file), its
// text and the reason in words.
struct ResourceLoadError {
    std::int32_t line = 0;
    std::string text;
    std::string reason;
};

class clsResEdit {
public:
    explicit clsResEdit(ResourceServices services);
    ~clsResEdit();
    clsResEdit(const clsResEdit&) = delete;
    clsResEdit& operator=(const clsResEdit&) = delete;

    ResourceCollection<clsResIcon> m_icons;
    ResourceCollection<clsResBitmap> m_bitmaps;
    ResourceCollection<clsResCursor> m_cursors;
    ResourceCollection<clsResMenu> m_menus;
    ResourceCollection<clsResAccel> m_accel;
    clsResString m_strings;
    clsResIncludes m_includes;

    // Full path of the script last loaded; "" when none is loaded.
    std::string FileName;
    // The model differs from the file; set by the editor on every change,
    // cleared by a load and by a successful save.
    bool Dirty = false;
    // When the last successful load began reading; none before the first
    // load and after the project resource service invalidated the model.
    std::optional<ResourceTime> LastTimeLoaded;

    // Empties the model, reads the script and builds the model. False when
    // the file cannot be read, is not an ANSI or UTF-8 text, or holds a block
    // the reader cannot delimit; the model then stays empty and
    // LastLoadError() tells the line and the reason.
    bool LoadResFile(const std::string& szFileName);
    // Writes the model back: "" when written or when nothing changed, else
    // the error text; the files are left as they were and Dirty stays set.
    std::string Save();
    // Empties the model.
    void ClearAll();

    // Why the last LoadResFile answered false.
    const ResourceLoadError& LastLoadError() const { return loadError_; }

private:
    struct ScriptLine {
        std::string text;   // as read, without its line end
        std::string end;    // "\r\n", "\n", "\r" or "" (the last line)
        std::string tag;    // "" or a kind letter followed by the resource's name
    };
    // The lines a statement's words came from (a statement ending with a
    // comma goes on on the next line).
    struct LogicalLine {
        std::vector<std::string> words;
        std::size_t last = 0;
    };

    // The reader's steps (clsResEditReader.cpp).
    void ReadLines__(const std::string& bytes);
    void WalkLines__();
    void ReadPicture__(std::size_t d, const std::vector<std::string>& words);
    std::size_t ReadMenuStatement__(std::size_t d, const std::vector<std::string>& words);
    std::size_t ReadAccelStatement__(std::size_t d, const std::vector<std::string>& words);
    std::size_t ReadStringTable__(std::size_t d);
    void ReadInclude__(const std::vector<std::string>& words);
    void TagLines__(std::size_t first, std::size_t last, const std::string& tag);

    // The words of line index (from 0): blanks and TABs (and commas when
    // includeComma) delimit, a quoted text is one word with its quotes,
    // comments hold none.
    std::vector<std::string> ParseLine__(std::size_t index, bool includeComma) const;
    // The words of line index and of the lines it continues on.
    LogicalLine ParseLogicalLine__(std::size_t index, bool includeComma) const;
    // A file name as the script writes it: trimmed, one pair of quotes
    // removed, backslash runs collapsed.
    static std::string CleanTheWord__(const std::string& word);
    // A resource name: the word with backslash runs collapsed.
    static std::string CleanTheWord2__(const std::string& word);
    // The opener of the block whose statement is line d: d itself when the
    // statement ends with it, else a later line after blank, comment and
    // option lines. language receives a LANGUAGE option found on the way.
    std::size_t FindOpener__(std::size_t d, const std::vector<std::string>& statement,
                             std::string& language) const;
    // Read a block from its statement line d into the object; answer the
    // index of its closing line.
    std::size_t ParseMenus__(std::size_t d, const std::vector<std::string>& statement, clsResMenu& menu) const;
    std::size_t ParseAccel__(std::size_t d, const std::vector<std::string>& statement, clsResAccel& table) const;
    std::size_t ParseStringTable__(std::size_t d, const std::vector<std::string>& statement,
                                   clsResString& table, std::string& language) const;

    // The writer's steps (clsResEditWriter.cpp).
    std::string ScriptText__(std::vector<std::string>& tags);
    void WriteTagged__(std::string& out, std::vector<std::string>& tags, std::size_t& i);
    void WriteNewResources__(std::string& out);
    void AppendText__(std::string& out, const std::string& text) const;
    std::string LineEnd__() const;
    void AddHeaderToProject__(const std::string& headerPath);

    ResourceServices services_;
    std::vector<ScriptLine> lines_;
    // For each line: it starts inside a "/*" comment; one more entry for
    // the end of the script.
    std::vector<bool> startsInComment_;
    std::string byteOrderMark_;
    std::string scriptFolder_;
    // The LANGUAGE in force at the walk's line, and that of the first string table.
    std::string currentLanguage_;
    std::optional<std::string> stringLanguage_;
    ResourceLoadError loadError_;
};

} // namespace cbuilder::resources
