// One class of one file in the project model, with its variables and functions.
#include "clsClassObject.h"

#include "ClassTreeSink.h"
#include "Enumerations.h"

namespace codescan {

// Keeps the functions and variables of one class in step with repeated parses. Before a parse
// ClearUsed drops the marks, a report through AddFunction or AddVariable creates or refreshes an
// item and marks it, and RemoveUnused then deletes what stayed unmarked. Members loaded from a
// project file take another way in, which gives duplicates a numbered key instead of merging them.
// Reported functions are keyed by name and parameters together, so overloads stay apart, and
// variables by name alone.
std::string clsClassObject::FunctionKey(const std::string& name, const std::string& params)
{
    return UpperCase(WithoutBlanks(name + params));
}

std::int32_t clsClassObject::IsFunctionDefined(const std::string& funcName) const
{
    for (const auto& entry : functions_.Entries())
        if (entry.item->Name == funcName)
            return entry.item->Line;
    return -1;
}

void clsClassObject::AddFunction(const std::string& name, std::int32_t line, std::int16_t scope,
                                 ClassTreeSink* tree, clsOneFile& file, const std::string& params)
{
    const std::string key = FunctionKey(name, params);
    // A known key updates the same item, so a pointer held elsewhere sees the new line and scope.
    std::shared_ptr<clsOneItem> function = functions_.Find(key);
    if (!function) {
        function = std::make_shared<clsOneItem>();
        function->Name = name;
        function->Params = params;
        function->Line = -1;
        function->Scope = -1;
        functions_.Add(key, function);
    }
    function->Used = true;
    function->Line = line;
    // Free functions are always reachable, whatever label stood before them.
    const bool fileLevel = Name.empty() || Name == GlobalsClassName;
    function->Scope = fileLevel ? static_cast<std::int16_t>(PUBLIC_SCOPE) : scope;
    function->Params = params;
    function->KeyVal = key;
    if (tree)
        tree->AddFunctionNode(*function, *this, file);
}

void clsClassObject::AddVariable(const std::string& name, std::int32_t line, std::int16_t scope,
                                 ClassTreeSink* tree, clsOneFile& file, const std::string& typeText)
{
    std::shared_ptr<clsOneItem> variable = variables_.Find(name);
    if (!variable) {
        variable = std::make_shared<clsOneItem>();
        variable->Name = name;
        variable->Line = -1;
        variable->Scope = -1;
        variables_.Add(name, variable);
    }
    variable->Used = true;
    variable->Line = line;
    variable->Scope = scope;
    variable->Params = typeText;
    if (tree)
        tree->AddVariableNode(*variable, *this, file);
}

void clsClassObject::AppendUnderFreeKey(KeyedCollection<clsOneItem>& members, const std::string& firstKey,
                                        std::shared_ptr<clsOneItem> item, DuplicateNumbers& numbers)
{
    std::string key = firstKey;
    // With "FOO(INTA)" taken, a second Foo(int a) gets the key "Foo#1" and a third "Foo#2", since
    // the count in numbers starts at 0 and is raised before use.
    if (members.Contains(key)) {
        size_t& number = numbers[UpperCase(item->Name)];
        do
            key = item->Name + "#" + std::to_string(++number);
        while (members.Contains(key));
    }
    item->KeyVal = key;
    members.Add(key, std::move(item));
}

void clsClassObject::AppendLoadedFunction(std::shared_ptr<clsOneItem> item, DuplicateNumbers& numbers)
{
    // The key is worked out before the item is moved away in the call below.
    const std::string key = FunctionKey(item->Name, item->Params);
    AppendUnderFreeKey(functions_, key, std::move(item), numbers);
}

void clsClassObject::AppendLoadedVariable(std::shared_ptr<clsOneItem> item, DuplicateNumbers& numbers)
{
    const std::string key = item->Name;
    AppendUnderFreeKey(variables_, key, std::move(item), numbers);
}

void clsClassObject::ClearUsed()
{
    for (const auto& entry : variables_.Entries())
        entry.item->Used = false;
    for (const auto& entry : functions_.Entries())
        entry.item->Used = false;
}

void clsClassObject::RemoveUnused(ClassTreeSink* tree, clsOneFile& file)
{
    // The loop runs over a copy of the entries because Remove changes the collection; the copy
    // also keeps each item alive while it is being dropped.
    for (const auto& entry : std::vector(variables_.Entries())) {
        if (entry.item->Used)
            continue;
        // The tree is told first, while the item is still part of the class.
        if (tree)
            tree->RemoveVariableNode(*entry.item, *this, file);
        variables_.Remove(entry.key);
    }
    for (const auto& entry : std::vector(functions_.Entries())) {
        if (entry.item->Used)
            continue;
        if (tree)
            tree->RemoveFunctionNode(*entry.item, *this, file);
        functions_.Remove(entry.key);
    }
}

void clsClassObject::ShowContent(ClassTreeSink& tree, clsOneFile& file)
{
    for (const auto& function : functions_.Items())
        tree.AddFunctionNode(*function, *this, file);
    for (const auto& variable : variables_.Items())
        tree.AddVariableNode(*variable, *this, file);
}

void clsClassObject::HideContent(ClassTreeSink& tree, clsOneFile& file)
{
    for (const auto& variable : variables_.Items())
        tree.RemoveVariableNode(*variable, *this, file);
    for (const auto& function : functions_.Items())
        tree.RemoveFunctionNode(*function, *this, file);
}

FunctionAtLineResult clsClassObject::FunctionAtLine(std::int32_t lineNum) const
{
    FunctionAtLineResult best;
    for (const auto& entry : functions_.Entries()) {
        const std::int32_t line = entry.item->Line;
        if (line <= lineNum && (!best.function || line > best.line)) {
            best.function = entry.item;
            best.line = line;
        }
    }
    return best;
}

} // namespace codescan
