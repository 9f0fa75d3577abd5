// clsResIncludes, the symbol header of a resource script ("resource.h"): its
// "#define" symbols for the editor and the project resource service, and its
// lines, so that a save writes back every line it does not define.
#pragma once

#include "ResourceServices.h"

#include <cstdint>
#include <string>
#include <vector>

namespace cbuilder::resources {

class clsResIncludes {
public:
    static constexpr std::int32_t MaxSymbols = 4096;
    static constexpr std::int32_t MaxLines = 4096;
    // Symbols taken from one file; later "#define" lines stay plain lines.
    static constexpr std::int32_t MaxSymbolsRead = 1024;

    explicit clsResIncludes(ResourceServices services) : services_(services) {}

    // The header's name as the "#include" line gives it, or as the editor
    // sets it for a script that had none ("resource.h").
    std::string FileName;
    bool Dirty = false;            // the symbols changed; the script's save writes the header
    bool AlreadyIncluded = false;  // the script's own "#include" line names this header

    std::int32_t count() const { return count_; }
    // Throws RuntimeError outside 0 to MaxSymbols.
    void SetCount(std::int32_t value);

    // A symbol's fields, indexes 0 to MaxSymbols whatever the count; outside
    // them RuntimeError.
    std::string ID(std::int32_t index) const;
    std::string value(std::int32_t index) const;
    void SetID(std::int32_t index, const std::string& text);
    void Setvalue(std::int32_t index, const std::string& text);
    // Writes both fields; the symbol's line and the count do not change.
    void SetAt(std::int32_t index, const std::string& id, const std::string& text);

    // Reads the header fName; a name without a folder is looked up in
    // scriptFolder (complete, with its final backslash). True when it holds
    // at least one symbol; true at once when symbols are already loaded.
    // A file that cannot be read whole loads nothing.
    bool LoadIncludeFile(const std::string& fName, const std::string& scriptFolder);

    // Where Save writes: the file the header was read from, or, for a header
    // the script did not include, FileName under scriptFolder.
    std::string TargetPath(const std::string& scriptFolder) const;
    // "" when Save may replace TargetPath, else why not: the target holds
    // lines this object does not (a header it could not read whole, or an
    // existing file it never read).
    std::string CheckTarget(const std::string& scriptFolder);
    // The header's text as Save writes it: its lines with their own ends,
    // symbol lines rewritten, new symbols appended, symbols whose ID is a
    // number dropped. New lines end with the header's first line end (CR LF
    // for a new header).
    std::string MakeText() const;
    // Writes the header alone (through a temporary file beside it). ""
    // when written or when there is no symbol, else the failure's text.
    std::string Save(const std::string& scriptFolder);
    // The header was written to path: it now holds this object's lines.
    void MarkWritten(const std::string& path);
    // Empties the symbols and lines (the model's ClearAll).
    void Clear();

private:
    struct Symbol {
        std::string ID;
        std::string value;
        std::int32_t line = 0;   // the header line it came from; 0 when new
    };
    struct Line {
        std::string text;
        std::string end;
        std::int32_t symbol = 0; // the symbol it defines; 0 for none
    };

    static void CheckIndex(std::int32_t index);
    Symbol& SymbolAt(std::int32_t index);
    Symbol SymbolOrEmpty(std::int32_t index) const;
    std::string NewLineEnd() const;
    std::string DefineLine(const Symbol& symbol) const;
    void ReadDefine(const std::string& text, std::int32_t lineNumber);

    ResourceServices services_;
    std::int32_t count_ = 0;
    std::vector<Symbol> symbols_;
    std::vector<Line> lines_;
    // The path the lines were read from; "" when none was read.
    std::string readPath_;
    // A file was named but could not be read whole.
    bool readFailed_ = false;
};

} // namespace cbuilder::resources
