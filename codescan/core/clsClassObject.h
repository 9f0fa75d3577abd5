// One class of one file in the project model, with its variables and its
// functions; "Globals" holds the members that stand outside any class.
#pragma once

#include "KeyedCollection.h"
#include "clsOneItem.h"

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

namespace codescan {

class ClassTreeSink;
class clsOneFile;

inline constexpr const char* GlobalsClassName = "Globals";

struct FunctionAtLineResult {
    std::shared_ptr<clsOneItem> function;
    std::int32_t line = -1;
};

class clsClassObject : public std::enable_shared_from_this<clsClassObject> {
public:
    std::string Name;
    std::string UserData;
    std::int32_t UserId = 0;
    std::int32_t EndLine = 0;

    // The name followed by the parameter text, upper case, without blanks.
    static std::string FunctionKey(const std::string& name, const std::string& params);

    std::int16_t CountFunc() const { return static_cast<std::int16_t>(functions_.Count()); }
    std::int16_t CountVars() const { return static_cast<std::int16_t>(variables_.Count()); }
    std::shared_ptr<clsOneItem> func(long position) const { return functions_.At(position); }
    std::shared_ptr<clsOneItem> func(const std::string& key) const { return functions_.Find(key); }
    std::shared_ptr<clsOneItem> var(long position) const { return variables_.At(position); }
    std::shared_ptr<clsOneItem> var(const std::string& name) const { return variables_.Find(name); }
    // The line of the first function whose name matches exactly, else -1.
    std::int32_t IsFunctionDefined(const std::string& funcName) const;

    const KeyedCollection<clsOneItem>& Functions() const { return functions_; }
    const KeyedCollection<clsOneItem>& Variables() const { return variables_; }

    // A member reported by the parser; the tree is told when one is given.
    void AddFunction(const std::string& name, std::int32_t line, std::int16_t scope,
                     ClassTreeSink* tree, clsOneFile& file, const std::string& params);
    void AddVariable(const std::string& name, std::int32_t line, std::int16_t scope,
                     ClassTreeSink* tree, clsOneFile& file, const std::string& typeText);

    // The numbers already found taken for "Name#n" keys while one class is
    // read, by upper-case name, so that a run of duplicates costs one look-up
    // each. Keys are only added while a class is read, so the first free
    // number never lies below the one remembered.
    using DuplicateNumbers = std::unordered_map<std::string, size_t>;

    // A member read from a project file, under its key or, when that is taken,
    // under its plain name followed by "#" and the first free number.
    void AppendLoadedFunction(std::shared_ptr<clsOneItem> item, DuplicateNumbers& numbers);
    void AppendLoadedVariable(std::shared_ptr<clsOneItem> item, DuplicateNumbers& numbers);

    void ClearUsed();
    void RemoveUnused(ClassTreeSink* tree, clsOneFile& file);
    void ShowContent(ClassTreeSink& tree, clsOneFile& file);
    void HideContent(ClassTreeSink& tree, clsOneFile& file);
    FunctionAtLineResult FunctionAtLine(std::int32_t lineNum) const;

private:
    static void AppendUnderFreeKey(KeyedCollection<clsOneItem>& members, const std::string& firstKey,
                                   std::shared_ptr<clsOneItem> item, DuplicateNumbers& numbers);

    KeyedCollection<clsOneItem> variables_;
    KeyedCollection<clsOneItem> functions_;
};

} // namespace codescan
