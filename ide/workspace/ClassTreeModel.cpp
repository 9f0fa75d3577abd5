// The open project's files, classes and members through the class tree.
#include "ClassTreeModel.h"

#include "LateBound.h"
#include "ProjectModel.h"

namespace velkast::workspace {

namespace {

ModelMember MemberOf(IDispatch* item)
{
    return {shell::TextOf(shell::GetMember(item, L"Name")), shell::LongOf(shell::GetMember(item, L"Line")),
            shell::TextOf(shell::GetMember(item, L"Params"))};
}

// The optional form: a value that holds no object gives nullopt, otherwise the overload above
// reads the three properties from the object.
std::optional<ModelMember> MemberOf(const com::Variant& value)
{
    IDispatch* item = shell::ObjectOf(value);
    if (!item)
        return std::nullopt;
    return MemberOf(item);
}

// Keeps a reference to one class object of the tree and asks it by name on each call. Nothing is
// cached, so counts and members reflect the object as it is at that moment.
class TreeClass final : public ModelClass {
public:
    explicit TreeClass(com::ComPtr<IDispatch> object) : object_(std::move(object)) {}

    std::wstring Name() const override { return shell::TextOf(shell::GetMember(object_.Get(), L"Name")); }
    long CountFunc() const override { return shell::LongOf(shell::GetMember(object_.Get(), L"CountFunc")); }
    ModelMember func(long index) const override
    {
        // An index that yields no object gives a default ModelMember, so a caller cannot tell it
        // from a real member by the return type; the lookup by name below returns nullopt instead.
        return MemberOf(shell::GetMember(object_.Get(), L"func", {index})).value_or(ModelMember{});
    }
    long CountVars() const override { return shell::LongOf(shell::GetMember(object_.Get(), L"CountVars")); }
    ModelMember var(long index) const override
    {
        return MemberOf(shell::GetMember(object_.Get(), L"var", {index})).value_or(ModelMember{});
    }
    std::optional<ModelMember> var(const std::wstring& name) const override
    {
        // The same "var" member is asked as in the indexed form, but with a string as its key.
        return MemberOf(shell::GetMember(object_.Get(), L"var", {com::Variant(name)}));
    }

private:
    com::ComPtr<IDispatch> object_;
};

// Wraps the object in a shared handle that keeps its own reference, or gives a null handle when
// the value holds no object. Callers must test the handle before using it.
ClassHandle ClassOf(const com::Variant& value)
{
    com::ComPtr<IDispatch> object = shell::ObjectRef(value);
    return object ? std::make_shared<TreeClass>(std::move(object)) : nullptr;
}

class TreeFile final : public ModelFile {
public:
    explicit TreeFile(com::ComPtr<IDispatch> object) : object_(std::move(object)) {}

    // Lends the raw pointer without giving up ownership; UpdateEmbeededFile uses it to call the
    // file object directly.
    IDispatch* Object() const { return object_.Get(); }
    long FileType() const override { return shell::LongOf(shell::GetMember(object_.Get(), L"FileType")); }
    long Count() const override { return shell::LongOf(shell::GetMember(object_.Get(), L"Count")); }
    ClassHandle item(long index) const override { return ClassOf(shell::GetMember(object_.Get(), L"item", {index})); }
    std::optional<ModelMember> InProc(long LineNum) const override
    {
        return MemberOf(shell::CallMember(object_.Get(), L"InProc", {LineNum}));
    }

private:
    com::ComPtr<IDispatch> object_;
};

FileHandle FileOf(const com::Variant& value)
{
    com::ComPtr<IDispatch> object = shell::ObjectRef(value);
    return object ? std::make_shared<TreeFile>(std::move(object)) : nullptr;
}

// The project's file collection; null without a project tree.
IDispatch* Files(com::Variant& holder)
{
    if (!documents::ProjectTree())
        return nullptr;
    // The collection is stored in the caller's variant because only a raw pointer is returned. The
    // holder must therefore stay in scope until the call made through that pointer is finished, as
    // it does in the three lookups below.
    holder = documents::ProjectFiles();
    return shell::ObjectOf(holder);
}

}

FileHandle ClassTreeModel::File(const std::wstring& FileName) const
{
    com::Variant holder;
    IDispatch* files = Files(holder);
    // The file name itself is the key into the collection. A null handle results both when there
    // is no project tree and when the item is not an object.
    return files ? FileOf(shell::GetMember(files, L"item", {com::Variant(FileName)})) : nullptr;
}

ClassHandle ClassTreeModel::FindClass(const std::wstring& ClassName, long RetFileType) const
{
    com::Variant holder;
    IDispatch* files = Files(holder);
    return files ? ClassOf(shell::CallMember(files, L"FindClass", {com::Variant(ClassName), RetFileType})) : nullptr;
}

FileHandle ClassTreeModel::FindClass_File(const std::wstring& ClassName, long RetFileType) const
{
    com::Variant holder;
    IDispatch* files = Files(holder);
    // Takes the same arguments as FindClass, but the object that comes back is wrapped as a file,
    // not as a class.
    return files ? FileOf(shell::CallMember(files, L"FindClass_File", {com::Variant(ClassName), RetFileType}))
                 : nullptr;
}

void ClassTreeModel::UpdateEmbeededFile(const ModelFile& file, CaretWindow& source)
{
    // The two interfaces are unrelated, so this cast succeeds only for a window whose class also
    // derives from EditorSource. If either cast fails, because the window has no editor object or
    // the file comes from another model, nothing is called.
    const auto* editor = dynamic_cast<const EditorSource*>(&source);
    const auto* treeFile = dynamic_cast<const TreeFile*>(&file);
    if (editor && treeFile)
        shell::CallMember(treeFile->Object(), L"UpdateEmbeededFile", {com::Variant(editor->EditorObject())});
}

}
