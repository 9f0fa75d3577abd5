// The tree that the resource script parser (Rescribe.dll) made of the last
// script parsed: the dialog names in script order through a cursor, and the
// symbolic names of each dialog's controls for the dialog XML. The tree is
// the library's: it is freed through the library's own entry, before the
// next parse and when this object goes.
#pragma once

#include "Rescribe.h"

#include <string>

namespace velkast::resimport {

class ScriptTree {
public:
    ScriptTree() = default;
    ScriptTree(const ScriptTree&) = delete;
    ScriptTree& operator=(const ScriptTree&) = delete;
    ~ScriptTree() { Free(); }

    // The library's two entries; a tree they made is freed before they
    // change.
    void SetEntries(RescribeParseEntry parse, RescribeFreeEntry free);

    // Frees the tree held, then parses the script; the cursor starts at its
    // first dialog. A parse that gives nothing leaves no dialog.
    void Parse(const std::string& scriptPath, const std::string& temporaryFile);
    void Free();

    // The name of the dialog at the cursor, which moves on to the next;
    // 0 after the last.
    const char* NextDialogName();
    void ClearCursor() { cursor_ = nullptr; }

    // The symbolic name of a control: its name in the tree, with its
    // position appended when a control before it in its dialog has the same
    // name (case ignored); "Ctrl_" and its position when the tree has no
    // such dialog or control.
    std::string ControlName(int dialogIndex, int controlIndex) const;

    // The dialog list itself; 0 when the last parse gave none.
    const RescribeNode* Tree() const { return tree_; }

private:
    RescribeParseEntry parse_ = nullptr;
    RescribeFreeEntry free_ = nullptr;
    RescribeNode* tree_ = nullptr;
    const RescribeNode* cursor_ = nullptr;
};

} // namespace velkast::resimport
