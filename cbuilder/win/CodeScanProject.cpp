// The open project as the builder receives it: the CodeScan control.
#include "CodeScanProject.h"

#include "ClassEnumerationSink.h"

namespace cbuilder::win {

// Wraps the IDE's project control, its files and its classes as the builder's own interfaces,
// calling each member by name. A project call fetches the file collection, asks it for an object
// and wraps the answer; that wrapper then talks to its own object directly. An answer of Nothing
// becomes a null pointer or an empty value, while a failing member throws from the LateBound
// helpers. Nothing read is cached, so each query goes to the control again.
std::string CodeScanFile::FileName()
{
    return AnsiOf(GetMember(file_, L"FileName"));
}

std::string CodeScanFile::RelativeFilename()
{
    return AnsiOf(GetMember(file_, L"RelativeFilename"));
}

std::int16_t CodeScanFile::FileType()
{
    return static_cast<std::int16_t>(NumberOf(GetMember(file_, L"FileType")));
}

std::string CodeScanFile::UserData()
{
    return AnsiOf(GetMember(file_, L"UserData"));
}

void CodeScanFile::SetUserData(const std::string& userData)
{
    // The text goes straight to the control's object; no copy is kept here that could differ from
    // it.
    PutMember(file_, L"UserData", AnsiArgument(userData));
}

void CodeScanFile::UpdateFile()
{
    CallMember(file_, L"UpdateFile");
}

std::unique_ptr<ClassObject> CodeScanFile::GetClass(const std::string& className)
{
    // Nothing means the class was not found and gives null; a call that fails throws instead.
    DispatchDriver cls = ObjectOf(CallMember(file_, L"GetClass", {AnsiArgument(className)}));
    if (!cls.Object())
        return nullptr;
    return std::make_unique<CodeScanClass>(std::move(cls));
}

std::string CodeScanClass::Name()
{
    return AnsiOf(GetMember(class_, L"Name"));
}

std::string CodeScanClass::UserData()
{
    return AnsiOf(GetMember(class_, L"UserData"));
}

void CodeScanClass::SetUserData(const std::string& userData)
{
    PutMember(class_, L"UserData", AnsiArgument(userData));
}

std::int32_t CodeScanClass::CountFunc()
{
    return NumberOf(GetMember(class_, L"CountFunc"));
}

// Copies the item into a plain struct with one late-bound read per field. The copy is detached:
// changing its UserId does not reach the control, which is what SetFuncUserId is for. If one read
// fails the exception discards the whole struct.
MemberItem CodeScanClass::ItemOf(DispatchDriver& item)
{
    MemberItem member;
    member.Scope = static_cast<std::int16_t>(NumberOf(GetMember(item, L"Scope")));
    member.Line = NumberOf(GetMember(item, L"Line"));
    member.Name = AnsiOf(GetMember(item, L"Name"));
    member.UserId = NumberOf(GetMember(item, L"UserId"));
    member.KeyVal = AnsiOf(GetMember(item, L"KeyVal"));
    member.Params = AnsiOf(GetMember(item, L"Params"));
    return member;
}

MemberItem CodeScanClass::func(std::int32_t index)
{
    DispatchDriver item = ObjectOf(GetMember(class_, L"func", {Variant(static_cast<long>(index))}));
    // A missing item gives a default MemberItem here, unlike the lookup by key, which gives
    // nullopt. The index is passed on unchanged.
    if (!item.Object())
        return {};
    return ItemOf(item);
}

// Uses the same func member as the lookup by index; the type of the argument, text or number,
// tells the control which is meant. The driver is empty when the key is unknown, so callers test
// Object() before using it.
DispatchDriver CodeScanClass::FuncByKey(const std::string& key)
{
    return ObjectOf(GetMember(class_, L"func", {AnsiArgument(key)}));
}

std::optional<MemberItem> CodeScanClass::func(const std::string& key)
{
    DispatchDriver item = FuncByKey(key);
    if (!item.Object())
        return std::nullopt;
    return ItemOf(item);
}

// Writes to the live item object rather than to a MemberItem copy. False means that the key gave
// no item and nothing was written; a failing write throws.
bool CodeScanClass::SetFuncUserId(const std::string& key, std::int32_t userId)
{
    DispatchDriver item = FuncByKey(key);
    if (!item.Object())
        return false;
    PutMember(item, L"UserId", Variant(static_cast<long>(userId)));
    return true;
}

bool CodeScanClass::HasFunc(const std::string& key)
{
    return FuncByKey(key).Object() != nullptr;
}

std::int32_t CodeScanClass::EndLine()
{
    return NumberOf(GetMember(class_, L"EndLine"));
}

std::string CodeScanProject::FileName()
{
    return AnsiOf(GetMember(control_, L"FileName"));
}

bool CodeScanProject::Save()
{
    // False is the control's own answer; a call that fails outright throws and returns nothing.
    return BooleanOf(CallMember(control_, L"Save"));
}

// Asks the control for its collection on every call, so the callers below each hold a fresh driver
// for the length of one operation.
DispatchDriver CodeScanProject::Files()
{
    return ObjectOf(GetMember(control_, L"files"));
}

// Shared by the members that answer with a file, so that Nothing turns into a null pointer in one
// place and no wrapper is built around an empty driver.
std::shared_ptr<ProjectFile> CodeScanProject::FileOf(const Variant& answer)
{
    DispatchDriver file = ObjectOf(answer);
    if (!file.Object())
        return nullptr;
    return std::make_shared<CodeScanFile>(std::move(file));
}

std::unique_ptr<ClassObject> CodeScanProject::ClassOf(const Variant& answer)
{
    DispatchDriver cls = ObjectOf(answer);
    if (!cls.Object())
        return nullptr;
    return std::make_unique<CodeScanClass>(std::move(cls));
}

std::int32_t CodeScanProject::Count()
{
    DispatchDriver files = Files();
    return NumberOf(GetMember(files, L"Count"));
}

std::shared_ptr<ProjectFile> CodeScanProject::Item(std::int32_t index)
{
    DispatchDriver files = Files();
    return FileOf(GetMember(files, L"item", {Variant(static_cast<long>(index))}));
}

std::shared_ptr<ProjectFile> CodeScanProject::FindFile(const std::string& fileName)
{
    DispatchDriver files = Files();
    return FileOf(CallMember(files, L"FindFile", {AnsiArgument(fileName)}));
}

std::shared_ptr<ProjectFile> CodeScanProject::Add(const std::string& fileName, std::int16_t fileType)
{
    DispatchDriver files = Files();
    // The file type travels as a short and the name as text, in the order the control's Add
    // expects them.
    return FileOf(CallMember(files, L"Add", {AnsiArgument(fileName), Variant(static_cast<short>(fileType))}));
}

std::shared_ptr<ProjectFile> CodeScanProject::FindClass_File(const std::string& className, std::int16_t fileType)
{
    DispatchDriver files = Files();
    return FileOf(CallMember(files, L"FindClass_File", {AnsiArgument(className), Variant(static_cast<short>(fileType))}));
}

std::unique_ptr<ClassObject> CodeScanProject::FindClass(const std::string& className, std::int16_t fileType)
{
    DispatchDriver files = Files();
    return ClassOf(CallMember(files, L"FindClass", {AnsiArgument(className), Variant(static_cast<short>(fileType))}));
}

std::unique_ptr<ClassObject> CodeScanProject::FindClass_ByUserData(const std::string& userData, std::int16_t fileType)
{
    DispatchDriver files = Files();
    return ClassOf(
        CallMember(files, L"FindClass_ByUserData", {AnsiArgument(userData), Variant(static_cast<short>(fileType))}));
}

// The sink refers to the caller's visitor, which is only sure to live until this returns, so the
// control has to make its callbacks during the call. An exception from the visitor reaches the
// control as E_FAIL; if the control fails in turn, the caller sees a RuntimeError and not the
// original exception.
void CodeScanProject::EnumAllClasses(std::int16_t fileType, const ClassVisitor& visit)
{
    DispatchDriver files = Files();
    auto sink = ClassEnumerationSink::Create(visit);
    // The cast to IDispatch* passes the sink as an object, which the control can then call back by
    // name.
    CallMember(files, L"EnumAllClasses", {Variant(static_cast<IDispatch*>(sink.Get())), Variant(static_cast<short>(fileType))});
}

void CodeScanProject::UpdateAllFiles()
{
    DispatchDriver files = Files();
    CallMember(files, L"UpdateAllFiles");
}

} // namespace cbuilder::win
