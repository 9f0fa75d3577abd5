// The keys, texts, pictures and tags of the class-tree nodes.
#include "NodeKeys.h"

#include "TextRules.h"
#include "clsOneItem.h"

namespace codescan {

namespace {

constexpr const char* ProjectPrefix = "++";
constexpr const char* ClassPrefix = "--";
constexpr const char* FunctionPrefix = "!!";
constexpr const char* VariablePrefix = "**";
constexpr const char* MethodsPrefix = "``";
constexpr const char* VarsPrefix = "''";

int FileMarkBit(std::int16_t fileType)
{
    return fileType == FILETYPE_IMPLEMENTATION ? 1 : 2;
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

bool IsClassNodeKey(const std::string& key)
{
    return StartsWith(key, ClassPrefix);
}

bool IsFunctionNodeKey(const std::string& key)
{
    return StartsWith(key, FunctionPrefix);
}

bool IsVariableNodeKey(const std::string& key)
{
    return StartsWith(key, VariablePrefix);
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
    return std::to_string(digit | FileMarkBit(fileType)) + toolTip;
}

UnmarkResult UnmarkTag(const std::string& tag, std::int16_t fileType)
{
    if (!StartsWithDigit(tag))
        return {true, tag};
    const int digit = (tag[0] - '0') & ~FileMarkBit(fileType);
    if (digit == 0)
        return {true, tag};
    return {false, std::to_string(digit) + tag.substr(1)};
}

size_t FunctionInsertIndex(const std::vector<NodeLabel>& children, const std::string& name)
{
    for (size_t i = 0; i < children.size(); ++i) {
        if (IsVariableNodeKey(children[i].key))
            return i;
        if (IsFunctionNodeKey(children[i].key) && CompareNoCase(children[i].text, name) >= 0)
            return i;
    }
    return children.size();
}

size_t VariableInsertIndex(const std::vector<NodeLabel>& children, const std::string& name)
{
    for (size_t i = 0; i < children.size(); ++i) {
        if (!IsVariableNodeKey(children[i].key) || CompareNoCase(children[i].text, name) < 0)
            continue;
        if (children[i].text.compare(name) >= 0)
            return i;
    }
    return children.size();
}

SelectedItemType SelectedItemTypeOfKey(const std::string& key)
{
    if (StartsWith(key, ProjectPrefix))
        return ST_PROJECT;
    if (StartsWith(key, ClassPrefix))
        return ST_CLASS;
    if (StartsWith(key, MethodsPrefix))
        return ST_METHODS;
    if (StartsWith(key, VarsPrefix))
        return ST_VARS;
    if (StartsWith(key, FunctionPrefix))
        return ST_METHOD;
    if (StartsWith(key, VariablePrefix))
        return ST_VAR;
    return ST_UNKNOWN;
}

std::string SelectedTextOfNode(const NodeLabel& node)
{
    if (!IsFunctionNodeKey(node.key))
        return node.text;
    const size_t colons = node.key.find("::");
    return colons == std::string::npos ? node.key : node.key.substr(colons + 2);
}

} // namespace codescan
