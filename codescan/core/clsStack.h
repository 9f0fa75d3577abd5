// The stack of open classes during a parse: each entry is a class name and
// the block level at which the class was opened.
#pragma once

#include <string>
#include <vector>

namespace codescan {

class clsStack {
public:
    static constexpr size_t MaxEntries = 1024;

    // False, leaving the stack as it was, when it already holds MaxEntries.
    bool Push(const std::string& name, int level);
    void Pop();
    // The top name; empty when the stack is empty.
    const std::string& Data() const;
    // The top level; -1 when the stack is empty.
    int Level() const;

private:
    struct Entry {
        std::string name;
        int level;
    };
    std::vector<Entry> entries_;
};

} // namespace codescan
