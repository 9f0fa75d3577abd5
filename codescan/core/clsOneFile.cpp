// One file of the project: its kind, its names, its add-in slots and its classes.
#include "clsOneFile.h"

#include "ModelError.h"
#include "clsCodeScan.h"

namespace codescan {

// Keeps the classes of one project file in step with its source. UpdateContent clears the marks on
// the members, hands this file to a parser, which reports back, and lets PruneUnused remove what
// was not reported again. Reports carry names such as "A::f", which SplitQualifiedName divides so
// that ClassForReport can find or create the class. The tree hears of reported members only while
// the content is shown.
QualifiedName SplitQualifiedName(const std::string& text)
{
    // The first "::" splits, so "A::B::c" gives class "A" and member "B::c", while "::f" falls to
    // the Globals class.
    const size_t colons = text.find("::");
    if (colons == std::string::npos)
        return {GlobalsClassName, text};
    QualifiedName split{Trimmed(std::string_view(text).substr(0, colons)),
                        Trimmed(std::string_view(text).substr(colons + 2))};
    if (split.className.empty())
        split.className = GlobalsClassName;
    return split;
}

clsOneFile::clsOneFile(std::shared_ptr<ProjectContext> context) : context_(std::move(context)) {}

const std::string& clsOneFile::FileName()
{
    // An empty resolvedName_ means not worked out yet; SetFileName empties it, so the next call
    // resolves the new name.
    if (resolvedName_.empty())
        resolvedName_ = context_->MakeAbsolutePath(storedName_);
    return resolvedName_;
}

void clsOneFile::SetFileName(const std::string& storedName)
{
    storedName_ = storedName;
    resolvedName_.clear();
}

std::shared_ptr<clsClassObject> clsOneFile::item(long position) const
{
    auto cls = classes_.At(position);
    if (!cls)
        throw ModelError(ModelError::Kind::OutOfRange, "No class at position " + std::to_string(position));
    return cls;
}

std::shared_ptr<clsClassObject> clsOneFile::item(const std::string& className) const
{
    auto cls = classes_.Find(className);
    if (!cls)
        throw ModelError(ModelError::Kind::OutOfRange, "No class named " + className);
    return cls;
}

void clsOneFile::UpdateFile()
{
    UpdateContent(nullptr);
}

void clsOneFile::UpdateEmbeededFile(EditorLines& editor)
{
    UpdateContent(&editor);
}

void clsOneFile::UpdateContent(EditorLines* editor)
{
    // The full path is taken before the stored name is replaced and the cached one dropped. This
    // happens for file types that are not parsed too, as they leave only after it.
    SetFileName(context_->MakeRelativePath(FileName()));
    if (!IsParsedFileType(FileType))
        return;
    Dirty = true;
    // The marks must be cleared before the parse, or members gone from the source would keep their
    // old mark and survive PruneUnused.
    for (const auto& cls : classes_.Items())
        cls->ClearUsed();
    clsCodeScan parser;
    if (editor)
        parser.ParseEmbeededFile(*this, context_->Language, *editor);
    else
        parser.ParseFile(*this, context_->Language);
    PruneUnused();
}

// Removing one class leaves the others as they were, so one pass in order
// does what repeated passes would.
void clsOneFile::PruneUnused()
{
    ClassTreeSink* tree = context_->Tree;
    // The copied entries share ownership of their classes, so cls stays valid after Remove below,
    // and the loop is not upset by the change.
    for (const auto& entry : std::vector(classes_.Entries())) {
        clsClassObject& cls = *entry.item;
        cls.RemoveUnused(tree, *this);
        if (cls.CountFunc() != 0 || cls.CountVars() != 0)
            continue;
        if (tree)
            tree->RemoveClassNodes(cls, *this);
        classes_.Remove(entry.key);
    }
}

std::shared_ptr<clsClassObject> clsOneFile::GetClass(const std::string& className) const
{
    return classes_.Find(className);
}

std::shared_ptr<clsClassObject> clsOneFile::FindClass_ByUserData(const std::string& userData) const
{
    for (const auto& entry : classes_.Entries())
        if (entry.item->UserData == userData)
            return entry.item;
    return nullptr;
}

void clsOneFile::EnumClasses(const EnumClassCallback& enumClass) const
{
    for (const auto& cls : classes_.Items())
        enumClass(cls->Name, cls->UserData, cls->UserId);
}

std::int32_t clsOneFile::IsFunctionDefined(const std::string& funcName) const
{
    for (const auto& entry : classes_.Entries()) {
        const std::int32_t line = entry.item->IsFunctionDefined(funcName);
        if (line >= 0)
            return line;
    }
    return -1;
}

std::shared_ptr<clsOneItem> clsOneFile::InProc(std::int32_t lineNum) const
{
    FunctionAtLineResult best;
    for (const auto& entry : classes_.Entries()) {
        FunctionAtLineResult found = entry.item->FunctionAtLine(lineNum);
        if (found.function && (!best.function || found.line > best.line))
            best = std::move(found);
    }
    return best.function;
}

void clsOneFile::SetPresentContent(bool present)
{
    // Without this return a repeated call would report the same nodes to the tree again.
    if (present == presentContent_)
        return;
    presentContent_ = present;
    ClassTreeSink* tree = context_->Tree;
    if (!tree)
        return;
    if (present) {
        tree->CollapseClassNodes();
        for (const auto& cls : classes_.Items())
            cls->ShowContent(*tree, *this);
    } else {
        for (const auto& cls : classes_.Items())
            cls->HideContent(*tree, *this);
        // HideContent takes out member nodes only, so class nodes are pruned last, once they can
        // be empty.
        tree->PruneEmptyClassNodes();
    }
}

ClassTreeSink* clsOneFile::TreeWhenShown() const
{
    // With a null tree the model still changes but nothing is displayed; SetPresentContent shows
    // the members later.
    return presentContent_ ? context_->Tree : nullptr;
}

clsClassObject& clsOneFile::ClassForReport(const std::string& className)
{
    std::shared_ptr<clsClassObject> cls = classes_.Find(className);
    if (!cls) {
        cls = std::make_shared<clsClassObject>();
        cls->Name = className;
        classes_.Add(className, cls);
    }
    return *cls;
}

void clsOneFile::AddFunction(const std::string& qualifiedName, std::int32_t line, std::int16_t scope,
                             const std::string& params)
{
    const QualifiedName name = SplitQualifiedName(qualifiedName);
    ClassForReport(name.className).AddFunction(name.memberName, line, scope, TreeWhenShown(), *this, params);
}

void clsOneFile::AddVariable(const std::string& qualifiedName, std::int32_t line, std::int16_t scope,
                             const std::string& typeText)
{
    if (Contains(qualifiedName, ","))
        return;
    const QualifiedName name = SplitQualifiedName(qualifiedName);
    ClassForReport(name.className).AddVariable(name.memberName, line, scope, TreeWhenShown(), *this, typeText);
}

void clsOneFile::EndOfClass(const std::string& className, std::int32_t line)
{
    // An end alone does not create a class: a name without an entry is passed over.
    if (auto cls = classes_.Find(className))
        cls->EndLine = line;
}

bool clsOneFile::AppendLoadedClass(std::shared_ptr<clsClassObject> cls)
{
    // The name is copied first because the call below moves cls away.
    const std::string key = cls->Name;
    return classes_.Add(key, std::move(cls));
}

void clsOneFile::RemoveAllClassNodes()
{
    ClassTreeSink* tree = context_->Tree;
    if (!tree)
        return;
    for (const auto& cls : classes_.Items())
        tree->RemoveClassNodes(*cls, *this);
}

} // namespace codescan
