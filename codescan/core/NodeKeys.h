// The keys, texts, pictures and tags of the class-tree nodes, and the
// choices that depend on them only: where a member node goes among its
// siblings, what a selected node is, what its tooltip says.
#pragma once

#include "Enumerations.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace codescan {

struct clsOneItem;

// Indices into the control's image list.
enum NodePicture : int {
    ClassPicture = 1,
    VariablePictureBase = 3,
    FunctionPictureBase = 6,
    ProjectPicture = 10,
    ProjectExpandedPicture = 11,
};

inline constexpr const char* PlaceholderText = "|";

std::string ProjectNodeKey(const std::string& projectName);
std::string ClassNodeKey(const std::string& className);
std::string PlaceholderKey(const std::string& classNodeKey);
std::string FunctionNodeKey(const std::string& className, const std::string& keyVal);
std::string VariableNodeKey(const std::string& className, const std::string& variableName);
bool IsClassNodeKey(std::string_view key);
bool IsFunctionNodeKey(std::string_view key);
bool IsVariableNodeKey(std::string_view key);

struct FileGroup {
    const char* key;
    const char* text;
    int picture;
};
// The group node of the file view for a file kind.
FileGroup FileGroupFor(std::int16_t fileType);

// The base picture for public and unknown scope, +1 protected, +2 private.
int ImageForScope(std::int16_t scope, int base);

std::string FunctionToolTip(const clsOneItem& function);
std::string VariableToolTip(const clsOneItem& variable);
// The tooltip a tag carries: the tag without its mark digit.
std::string ToolTipOfTag(const std::string& tag);

// A member node's tag is a mark digit and the tooltip text: bit 1 of the
// digit says that an implementation file holds the member, bit 2 that a file
// of another kind does.
std::string MarkTag(const std::string& tag, std::int16_t fileType, const std::string& toolTip);

struct UnmarkResult {
    bool removeNode = false;
    std::string tag;
};
// Clears the bit of the file's kind; the node goes when no bit is left or the
// tag carries no digit.
UnmarkResult UnmarkTag(const std::string& tag, std::int16_t fileType);

// A node's key and text, seen where the node keeps them.
struct NodeLabel {
    std::string_view key;
    std::string_view text;
};
// The index among a class node's children before which a new member node
// goes; children.size() appends it. Functions come first, in case-blind
// order; a variable goes before the first variable node whose text is not
// less than its name in an exact comparison, passing those that are less
// in a case-blind one.
size_t FunctionInsertIndex(std::span<const NodeLabel> children, std::string_view name);
size_t VariableInsertIndex(std::span<const NodeLabel> children, std::string_view name);

// What a selected node of the class view is, by its key.
SelectedItemType SelectedItemTypeOfKey(const std::string& key);
// The text the control answers for a selected class-view node.
std::string SelectedTextOfNode(const NodeLabel& node);

} // namespace codescan
