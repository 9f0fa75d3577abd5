// The project model of the native tests, over CodeScan's portable core.
#include "ParsedProject.h"

#include "PosixSystem.h"

namespace cbuilder::comexport::testing {

namespace {

// CodeScan's core takes a name starting with "/" as the absolute name it is.
std::string ToModel(const std::string& name)
{
    // The constructor, FindFile and Add all send their file names through here, so a lookup uses
    // the same form of name the file was added under.
    return PosixSystem::NativePath(name);
}

// Only a name starting with "/" is converted; an empty or relative one, such as "a.h", comes back
// unchanged.
std::string FromModel(const std::string& name)
{
    return name.empty() || name[0] != '/' ? name : PosixSystem::WindowsPath(name);
}

// Shares ownership of the core's class object and keeps no state of its own, so a change made
// through one wrapper shows in any other wrapper of the same object.
class ParsedClass : public ClassObject {
public:
    explicit ParsedClass(std::shared_ptr<codescan::clsClassObject> cls) : class_(std::move(cls)) {}

    std::string Name() override { return class_->Name; }
    std::string UserData() override { return class_->UserData; }
    void SetUserData(const std::string& userData) override { class_->UserData = userData; }
    std::int32_t CountFunc() override { return class_->CountFunc(); }
    MemberItem func(std::int32_t index) override
    {
        const std::shared_ptr<codescan::clsOneItem> item = class_->func(index);
        // An index without an item gives a default MemberItem, while the overload by key gives
        // nullopt; only the latter lets a caller tell a missing member apart.
        return item ? ItemOf(*item) : MemberItem{};
    }
    std::optional<MemberItem> func(const std::string& key) override
    {
        const std::shared_ptr<codescan::clsOneItem> item = class_->func(key);
        if (!item)
            return std::nullopt;
        return ItemOf(*item);
    }
    // func hands out a MemberItem by value, so a new id must be written to the core's own item,
    // found by its key. False means that no item has this key and nothing was changed.
    bool SetFuncUserId(const std::string& key, std::int32_t userId) override
    {
        const std::shared_ptr<codescan::clsOneItem> item = class_->func(key);
        if (item)
            item->UserId = userId;
        return item != nullptr;
    }
    bool HasFunc(const std::string& key) override { return class_->func(key) != nullptr; }
    std::int32_t EndLine() override { return class_->EndLine; }

private:
    // The values are matched by position, so their order here must follow the order of
    // MemberItem's fields.
    static MemberItem ItemOf(const codescan::clsOneItem& item)
    {
        return {item.Scope, item.Line, item.Name, item.UserId, item.KeyVal, item.Params};
    }

    std::shared_ptr<codescan::clsClassObject> class_;
};

class ParsedFile : public ProjectFile {
public:
    explicit ParsedFile(std::shared_ptr<codescan::clsOneFile> file) : file_(std::move(file)) {}

    std::string FileName() override { return FromModel(file_->FileName()); }
    std::string RelativeFilename() override { return file_->RelativeFilename(); }
    std::int16_t FileType() override { return file_->FileType; }
    std::string UserData() override { return file_->UserData; }
    void SetUserData(const std::string& userData) override { file_->UserData = userData; }
    void UpdateFile() override { file_->UpdateFile(); }
    std::unique_ptr<ClassObject> GetClass(const std::string& className) override
    {
        std::shared_ptr<codescan::clsClassObject> cls = file_->GetClass(className);
        return cls ? std::make_unique<ParsedClass>(std::move(cls)) : nullptr;
    }

private:
    std::shared_ptr<codescan::clsOneFile> file_;
};

// Null stays null, which is how callers of FindFile, Item and Add see that there is no file. Each
// call makes a new wrapper, so comparing two returned pointers does not tell whether they stand
// for the same file.
std::shared_ptr<ProjectFile> FileOf(std::shared_ptr<codescan::clsOneFile> file)
{
    return file ? std::make_shared<ParsedFile>(std::move(file)) : nullptr;
}

std::unique_ptr<ClassObject> ClassOf(std::shared_ptr<codescan::clsClassObject> cls)
{
    return cls ? std::make_unique<ParsedClass>(std::move(cls)) : nullptr;
}

} // namespace

ParsedProject::ParsedProject(const std::string& fileName)
{
    tree_.NewProject(ToModel(fileName), 0, 0);
}

std::string ParsedProject::FileName()
{
    return FromModel(tree_.FileName());
}

bool ParsedProject::Save()
{
    // Counted before the core saves, so an attempt that fails is counted too.
    ++saves;
    return tree_.Save();
}

std::int32_t ParsedProject::Count()
{
    return tree_.files().Count();
}

std::shared_ptr<ProjectFile> ParsedProject::Item(std::int32_t index)
{
    // The index goes to the core as it is; its base and range are the core's.
    return FileOf(tree_.files().item(index));
}

std::shared_ptr<ProjectFile> ParsedProject::FindFile(const std::string& fileName)
{
    return FileOf(tree_.files().FindFile(ToModel(fileName)));
}

std::shared_ptr<ProjectFile> ParsedProject::Add(const std::string& fileName, std::int16_t fileType)
{
    return FileOf(tree_.files().Add(ToModel(fileName), fileType));
}

std::shared_ptr<ProjectFile> ParsedProject::FindClass_File(const std::string& className, std::int16_t fileType)
{
    // Unlike file names, class names need no conversion on their way to the core.
    return FileOf(tree_.files().FindClass_File(className, fileType));
}

std::unique_ptr<ClassObject> ParsedProject::FindClass(const std::string& className, std::int16_t fileType)
{
    return ClassOf(tree_.files().FindClass(className, fileType));
}

std::unique_ptr<ClassObject> ParsedProject::FindClass_ByUserData(const std::string& userData, std::int16_t fileType)
{
    return ClassOf(tree_.files().FindClass_ByUserData(userData, fileType));
}

void ParsedProject::EnumAllClasses(std::int16_t fileType, const ClassVisitor& visit)
{
    // The core takes the visitor first and the file type second, the reverse of this interface's
    // order.
    tree_.files().EnumAllClasses(visit, fileType);
}

void ParsedProject::UpdateAllFiles()
{
    tree_.files().UpdateAllFiles();
}

} // namespace cbuilder::comexport::testing
