/*
 * Turns the parsed dialogs into linked C nodes and frees them again. One storage object on the
 * heap owns all nodes and texts of a list, and each dialog node carries a pointer to it behind its
 * public fields. ParseRCFile gives that ownership away with the first node; RemoveTree finds the
 * storage through the node and deletes it, after which no node or name of the list may be used.
 */
#include "RescribeTree.h"

#include "StdioFile.h"

#include <cstdio>
#include <deque>
#include <memory>
#include <new>

namespace velkast::rescribe {

namespace {

struct TreeStorage;

// A dialog node and the storage of the whole list it begins, so that the
// list's first node leads RemoveTree to everything to free.
struct StoredDialog {
    // Must stay the first member: RemoveTree casts the address of the node inside it back to
    // StoredDialog.
    RescribeDialogNode dialog;
    TreeStorage* storage;
};

// Deques, because appending to one never moves its elements: the nodes link to each other by
// address, and the names point into the strings.
struct TreeStorage {
    std::deque<StoredDialog> dialogs;
    std::deque<RescribeNode> controls;
    std::deque<std::string> texts;

    const char* Text(const std::string& text) { return texts.emplace_back(text).c_str(); }
};

} // namespace

RescribeNode* BuildTree(const std::vector<ScriptDialog>& dialogs)
{
    if (dialogs.empty())
        return nullptr;
    auto storage = std::make_unique<TreeStorage>();
    RescribeNode* previousDialog = nullptr;
    for (const ScriptDialog& dialog : dialogs) {
        // Value-initialised, so next and children are 0 until something is linked, which is what
        // ends the lists.
        StoredDialog& stored = storage->dialogs.emplace_back();
        stored.storage = storage.get();
        stored.dialog.node.name = storage->Text(dialog.name);
        stored.dialog.compiledName = storage->Text(dialog.compiledName);
        RescribeNode* previousControl = nullptr;
        for (const std::string& control : dialog.controls) {
            RescribeNode& node = storage->controls.emplace_back();
            node.name = storage->Text(control);
            (previousControl ? previousControl->next : stored.dialog.node.children) = &node;
            previousControl = &node;
        }
        if (previousDialog)
            previousDialog->next = &stored.dialog.node;
        previousDialog = &stored.dialog.node;
    }
    return &storage.release()->dialogs.front().dialog.node;
}

std::optional<std::string> ReadFileFromDisk(const std::string& path)
{
    resimport::StdioFile file(std::fopen(path.c_str(), "rb"));
    if (!file)
        return std::nullopt;
    std::string bytes;
    char buffer[4096];
    while (const std::size_t read = std::fread(buffer, 1, sizeof(buffer), file.get()))
        bytes.append(buffer, read);
    // fread answers 0 at the end of the file and on failure alike; a partly read file must not
    // pass for a whole one.
    if (std::ferror(file.get()))
        return std::nullopt;
    return bytes;
}

} // namespace velkast::rescribe

extern "C" RescribeNode* ParseRCFile(const char* scriptPath, const char*)
{
    if (!scriptPath)
        return nullptr;
    try {
        return velkast::rescribe::BuildTree(
            velkast::rescribe::ParseScript(scriptPath, velkast::rescribe::ReadFileFromDisk));
    } catch (const std::bad_alloc&) {
        // Keeps the exception from crossing the C interface; the caller gets 0, as for a script
        // without dialogs.
        return nullptr;
    }
}

extern "C" void RemoveTree(RescribeNode* tree)
{
    if (!tree)
        return;
    // The list's first node is the first member of its StoredDialog.
    auto* first = reinterpret_cast<velkast::rescribe::StoredDialog*>(tree);
    std::unique_ptr<velkast::rescribe::TreeStorage> storage(first->storage);
}
