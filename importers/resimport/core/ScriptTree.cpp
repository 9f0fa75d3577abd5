/*
 * Holds the tree that a parse entry returns for a resource script and answers names from it.
 * SetEntries must come before Parse, since without a parse entry the tree stays empty.
 * NextDialogName walks the dialogs once, while ControlName searches from the root each time and
 * leaves the cursor alone.
 */
#include "ScriptTree.h"

#include <cctype>

namespace velkast::resimport {

namespace {

const RescribeNode* NodeAt(const RescribeNode* list, int index)
{
    for (int i = 0; list && i < index; ++i)
        list = list->next;
    return index < 0 ? nullptr : list;
}

bool EqualIgnoringCase(const char* first, const char* second)
{
    for (; *first && *second; ++first, ++second)
        if (std::tolower(static_cast<unsigned char>(*first)) != std::tolower(static_cast<unsigned char>(*second)))
            return false;
    return *first == *second;
}

} // namespace

void ScriptTree::SetEntries(RescribeParseEntry parse, RescribeFreeEntry free)
{
    // The old tree must go back through the free entry that belongs to it, before that is
    // replaced.
    Free();
    parse_ = parse;
    free_ = free;
}

void ScriptTree::Parse(const std::string& scriptPath, const std::string& temporaryFile)
{
    Free();
    if (parse_)
        tree_ = parse_(scriptPath.c_str(), temporaryFile.c_str());
    cursor_ = tree_;
}

void ScriptTree::Free()
{
    if (tree_ && free_)
        free_(tree_);
    tree_ = nullptr;
    cursor_ = nullptr;
}

const char* ScriptTree::NextDialogName()
{
    if (!cursor_)
        return nullptr;
    const char* name = cursor_->name;
    cursor_ = cursor_->next;
    return name;
}

std::string ScriptTree::ControlName(int dialogIndex, int controlIndex) const
{
    const std::string position = std::to_string(controlIndex);
    const RescribeNode* dialog = NodeAt(tree_, dialogIndex);
    const RescribeNode* control = dialog ? NodeAt(dialog->children, controlIndex) : nullptr;
    if (!control)
        return "Ctrl_" + position;
    const char* name = control->name ? control->name : "";
    // The first control of a name keeps it; later ones get their position added, whatever the case
    // of the letters: a second IDC_STATIC at index 4 becomes IDC_STATIC4.
    for (const RescribeNode* before = dialog->children; before != control; before = before->next)
        if (EqualIgnoringCase(before->name ? before->name : "", name))
            return name + position;
    return name;
}

} // namespace velkast::resimport
