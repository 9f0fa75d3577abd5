// The keys, texts, pictures and tags of the class-tree nodes.
#include "NodeKeys.h"

#include "TextRules.h"
#include "clsOneItem.h"

namespace codescan {

namespace {

// Builds and reads the keys and tags that class-tree nodes carry. A key's first two characters
// give the node's kind, so the key builders, the kind tests and the insert walks all depend on
// these prefixes staying distinct. MarkTag and UnmarkTag keep a member's tag in step with the
// kinds of file that hold it. Nothing here holds state or touches a tree view: callers pass labels
// and tags in and act on the answer.
constexpr const char* ProjectPrefix = "++";
constexpr const char* ClassPrefix = "--";
constexpr const char* FunctionPrefix = "!!";
constexpr const char* VariablePrefix = "**";
constexpr const char* MethodsPrefix = "``";
constexpr const char* VarsPrefix = "''";

int FileMarkBit(std::int16_t fileType)
{
    // Forms and other kinds share value 2 with headers, so removing a file of one such kind clears
    // the mark for all of them.
    return fileType == FILETYPE_IMPLEMENTATION ? 1 : 2;
}

// Every prefix is two characters. Comparing them in place keeps the insert
// walks over a class node's children cheap: a class of a large project may
// have a few thousand member nodes, each walk passing over half of them.
bool HasPrefix(std::string_view key, const char* prefix)
{
    return key.size() >= 2 && key[0] == prefix[0] && key[1] == prefix[1];
}

bool StartsWithDigit(const std::string& tag)
{
    return !tag.empty() && tag[0] >= '0' && tag[0] <= '9';
}

} // namespace

std::string ProjectNodeKey(const std::string& projectName)
{
    return ProjectPrefix + projectName;
}

std::string ClassNodeKey(const std::string& className)
{
    return ClassPrefix + className;
}

std::string PlaceholderKey(const std::string& classNodeKey)
{
    // For CPoint this gives "--CPoint[[", which still has the class prefix, so IsClassNodeKey is
    // true for a placeholder as well.
    return classNodeKey + "[[";
}

std::string FunctionNodeKey(const std::string& className, const std::string& keyVal)
{
    return FunctionPrefix + className + "::" + keyVal;
}

std::string VariableNodeKey(const std::string& className, const std::string& variableName)
{
    return VariablePrefix + className + "::" + variableName;
}

bool IsClassNodeKey(std::string_view key)
{
    return HasPrefix(key, ClassPrefix);
}

bool IsFunctionNodeKey(std::string_view key)
{
    return HasPrefix(key, FunctionPrefix);
}

bool IsVariableNodeKey(std::string_view key)
{
    return HasPrefix(key, VariablePrefix);
}

FileGroup FileGroupFor(std::int16_t fileType)
{
    switch (fileType) {
    case FILETYPE_IMPLEMENTATION:
        return {"implementation", "Implementation", 12};
    case FILETYPE_DEFINITION:
        return {"definition", "Definition", 13};
    case FILETYPE_FORM:
        return {"Forms", "Forms", 14};
    default:
        return {"other", "Other", 15};
    }
}

int ImageForScope(std::int16_t scope, int base)
{
    // With FunctionPictureBase, 6, a public function gets 6, a protected one 7 and a private one
    // 8.
    if (scope == PRIVATE_SCOPE)
        return base + 2;
    if (scope == PROTECTED_SCOPE)
        return base + 1;
    return base;
}

std::string FunctionToolTip(const clsOneItem& function)
{
    return function.Name + function.Params;
}

std::string VariableToolTip(const clsOneItem& variable)
{
    return variable.Params.empty() ? std::string() : variable.Params + " " + variable.Name;
}

std::string ToolTipOfTag(const std::string& tag)
{
    return StartsWithDigit(tag) ? tag.substr(1) : tag;
}

std::string MarkTag(const std::string& tag, std::int16_t fileType, const std::string& toolTip)
{
    const int digit = StartsWithDigit(tag) ? tag[0] - '0' : 0;
    // Marks add up while the tooltip is replaced: "1int m_x" marked for a header becomes "3" plus
    // the new tooltip. A tag without a digit starts from 0.
    return std::to_string(digit | FileMarkBit(fileType)) + toolTip;
}

UnmarkResult UnmarkTag(const std::string& tag, std::int16_t fileType)
{
    if (!StartsWithDigit(tag))
        return {true, tag};
    // "3int m_x" unmarked for a header becomes "1int m_x" and the node stays. Unmarking that for
    // an implementation file leaves 0, and the node goes.
    const int digit = (tag[0] - '0') & ~FileMarkBit(fileType);
    if (digit == 0)
        return {true, tag};
    return {false, std::to_string(digit) + tag.substr(1)};
}

size_t FunctionInsertIndex(std::span<const NodeLabel> children, std::string_view name)
{
    for (size_t i = 0; i < children.size(); ++i) {
        // The first variable ends the function range, so a function that sorts last still lands
        // ahead of the variables.
        if (IsVariableNodeKey(children[i].key))
            return i;
        // An equal name also stops the walk, so the new node goes before its namesakes.
        if (IsFunctionNodeKey(children[i].key) && CompareNoCase(children[i].text, name) >= 0)
            return i;
    }
    return children.size();
}

size_t VariableInsertIndex(std::span<const NodeLabel> children, std::string_view name)
{
    for (size_t i = 0; i < children.size(); ++i) {
        if (!IsVariableNodeKey(children[i].key) || CompareNoCase(children[i].text, name) < 0)
            continue;
        // The exact comparison puts capitals before small letters. For "alpha" among "Beta" and
        // "gamma", "Beta" passes the case-blind test but is less here, so the new node goes before
        // "gamma".
        if (children[i].text.compare(name) >= 0)
            return i;
    }
    return children.size();
}

SelectedItemType SelectedItemTypeOfKey(const std::string& key)
{
    if (HasPrefix(key, ProjectPrefix))
        return ST_PROJECT;
    if (HasPrefix(key, ClassPrefix))
        return ST_CLASS;
    if (HasPrefix(key, MethodsPrefix))
        return ST_METHODS;
    if (HasPrefix(key, VarsPrefix))
        return ST_VARS;
    if (HasPrefix(key, FunctionPrefix))
        return ST_METHOD;
    if (HasPrefix(key, VariablePrefix))
        return ST_VAR;
    return ST_UNKNOWN;
}

std::string SelectedTextOfNode(const NodeLabel& node)
{
    if (!IsFunctionNodeKey(node.key))
        return std::string(node.text);
    // The key "!!CShape::Draw" answers "Draw". Only the first "::" splits the key, and a key
    // without one is answered whole.
    const size_t colons = node.key.find("::");
    return std::string(colons == std::string_view::npos ? node.key : node.key.substr(colons + 2));
}

} // namespace codescan
