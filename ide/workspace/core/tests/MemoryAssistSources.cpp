// Code assistance's sources in memory.
#include "MemoryAssistSources.h"

#include "BasicText.h"

#include <algorithm>

namespace velkast::workspace::testing {

// Answers code assistance's lookups from plain containers that a test fills beforehand. The model
// keeps its files in a map by name and their sequence in a separate vector, and class searches
// follow that sequence. The window counts lines and columns from 1, and the index compares only
// the part of a line before its TAB. Lookups that find nothing return an empty optional, handle or
// text.
std::optional<ModelMember> MemoryClass::var(const std::wstring& name) const
{
    for (const ModelMember& m : variables)
        if (m.Name == name)
            return m;
    return std::nullopt;
}

std::optional<ModelMember> MemoryFile::InProc(long LineNum) const
{
    std::optional<ModelMember> best;
    for (const auto& cls : classes)
        for (const ModelMember& m : cls->functions)
            if (m.Line <= LineNum && (!best || m.Line > best->Line))
                best = m;
    return best;
}

MemoryFile& MemoryModel::AddFile(const std::wstring& name, long kind)
{
    auto file = std::make_shared<MemoryFile>();
    file->kind = kind;
    files[name] = file;
    order.push_back(name);
    return *file;
}

FileHandle MemoryModel::File(const std::wstring& FileName) const
{
    const auto found = files.find(FileName);
    return found == files.end() ? nullptr : found->second;
}

ClassHandle MemoryModel::FindClass(const std::wstring& ClassName, long RetFileType) const
{
    // Walking order rather than the map lets the file added first win when two files of the same
    // kind hold the class; the map would go by name.
    for (const std::wstring& name : order) {
        const MemoryFile& file = *files.at(name);
        if (file.kind != RetFileType)
            continue;
        for (const auto& cls : file.classes)
            if (cls->name == ClassName)
                return cls;
    }
    return nullptr;
}

FileHandle MemoryModel::FindClass_File(const std::wstring& ClassName, long RetFileType) const
{
    for (const std::wstring& name : order) {
        const auto& file = files.at(name);
        if (file->kind == RetFileType)
            for (const auto& cls : file->classes)
                if (cls->name == ClassName)
                    return file;
    }
    return nullptr;
}

void MemoryModel::UpdateEmbeededFile(const ModelFile& file, CaretWindow&)
{
    ++reparses;
    // The caller's file is const, so the held one is found by its address and passed on for
    // changing. The count above rises even when no file matches or no reparse is set.
    for (auto& [name, held] : files)
        if (held.get() == &file && reparse)
            reparse(*held);
}

void MemoryList::AddItem(const std::wstring& text)
{
    // Comparing in upper case keeps the rows sorted without regard to case, and upper_bound puts
    // an equal row after those already there.
    const auto at = std::upper_bound(rows.begin(), rows.end(), text, [](const std::wstring& a, const std::wstring& b) {
        return text::UCase(a) < text::UCase(b);
    });
    rows.insert(at, text);
}

void MemoryWindow::TypeAtEnd(const std::wstring& text)
{
    if (lines.empty())
        lines.emplace_back();
    lines.back() += text;
    line = static_cast<long>(lines.size());
    // The caret column is one past the last character: after typing "ab" on an empty line it is 3.
    col = static_cast<long>(lines.back().size()) + 1;
}

std::wstring MemoryWindow::Line(long number) const
{
    if (number < 1 || number > static_cast<long>(lines.size()))
        return {};
    return lines[static_cast<size_t>(number - 1)];
}

void MemoryWindow::ReplaceCaretLine(const std::wstring& text, long Col)
{
    lines.at(static_cast<size_t>(line - 1)) = text;
    col = Col;
}

std::wstring MemoryIndex::FindExact(const std::wstring& FindString)
{
    for (const std::wstring& l : lines)
        if (text::EqualNoCase(l.substr(0, l.find(L'\t')), FindString))
            return l;
    return {};
}

std::wstring MemoryIndex::FindFirst(const std::wstring& FindString)
{
    for (const std::wstring& l : lines)
        if (text::StartsWithNoCase(l.substr(0, l.find(L'\t')), FindString))
            return l;
    return {};
}

void MemoryIndex::FillLBWithProxy(const std::wstring& FindString, MemberList& list)
{
    // The line is taken by value because its TABs become blanks for the list, while the index must
    // keep them as key separators.
    for (std::wstring l : lines)
        if (text::StartsWithNoCase(l.substr(0, l.find(L'\t')), FindString)) {
            std::replace(l.begin(), l.end(), L'\t', L' ');
            list.AddItem(l);
        }
}

}
