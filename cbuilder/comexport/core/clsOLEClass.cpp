// Gathering one exportable class from the project model and its header.
#include "clsOLEClass.h"

#include "LibraryState.h"
#include "ProjectModel.h"

#include <algorithm>

namespace cbuilder::comexport {

namespace {

// What a class must derive from to be exported: the class library's COM
// object base.
constexpr std::string_view kExportableBase = "public VelkCOMServerItem";
// Compared character by character, blank included: a GUID starting "{ 0x" is kept, one starting
// "{0x" is replaced.
constexpr std::string_view kGuidStart = "{ 0x";

// A missing file entry or an unavailable time counts as 0, which is not later than a library date
// of 0 or more.
std::int64_t LastWriteTime(LibraryState& library, const std::shared_ptr<ProjectFile>& file)
{
    if (!file)
        return 0;
    return library.os->LastWriteTime(file->FileName()).value_or(0);
}

} // namespace

// All fields are reset before the tag is tested, so a class without one ends up private with empty
// GUIDs and keeps nothing from an earlier read.
void clsOLEClass::ReadTag(const std::string& userData)
{
    ExternName.clear();
    OutGUID.clear();
    SinkGUID.clear();
    ClassGUID.clear();
    Scope = CLASS_PRIVATE;
    if (!HasComExportTag(userData))
        return;
    const ComExportTag tag = ReadComExportTag(*library_.file, userData, Name);
    ExternName = tag.ExternName;
    OutGUID = tag.OutGUID;
    SinkGUID = tag.SinkGUID;
    ClassGUID = tag.ClassGUID;
    Scope = tag.Scope;
}

// Loads the header into the shared library file, which CanBeExported and UpdateClassData then
// read. It must therefore succeed before them, with no other load in between.
bool clsOLEClass::PreloadClassData()
{
    if (Name.empty() || !fileDef || !fileImpl)
        return false;
    const std::string header = fileDef->FileName();
    if (!library_.os->FileLength(header))
        return false;
    library_.file->Load(header);
    return true;
}

bool clsOLEClass::CanBeExported()
{
    return library_.file->Find(kExportableBase) >= 0;
}

// Needs fileDef set, which PreloadClassData checks. True means that the class has a public
// function, even if none was read as exported. Methods are appended to m_methods without clearing
// it.
bool clsOLEClass::UpdateClassData()
{
    if (ExternName.empty())
        Scope = CLASS_PRIVATE;
    std::unique_ptr<ClassObject> classObject = fileDef->GetClass(Name);
    if (!classObject)
        return false;

    std::vector<MemberItem> publicFunctions;
    const std::int32_t count = classObject->CountFunc();
    for (std::int32_t index = 1; index <= count; ++index) {
        MemberItem item = classObject->func(index);
        if (item.Scope == 1)
            publicFunctions.push_back(std::move(item));
    }
    // Header order decides the keys below; functions on the same line keep the project model's
    // order.
    std::stable_sort(publicFunctions.begin(), publicFunctions.end(),
                     [](const MemberItem& a, const MemberItem& b) { return a.Line < b.Line; });

    const std::string headerName = fileDef->FileName();
    for (std::size_t n = 1; n <= publicFunctions.size(); ++n) {
        const MemberItem& function = publicFunctions[n - 1];
        // The constructor and destructor are left out but still use up a number: with the
        // constructor first, the next function gets "p_2".
        if (function.Name == Name || function.Name == "~" + Name)
            continue;
        clsOLEMEthod method(types_);
        method.Name = function.Name;
        method.fnLine = function.Line;
        method.Error.file = headerName;
        if (!method.LoadMethodData(*library_.file)) {
            // A member the programmer marked for export and that cannot be
            // read would be missing from the interface without a word.
            if (method.IsMarkedDeclaration(*library_.file))
                method.Error.PrintError(*library_.documents);
            continue;
        }
        // Set after the load, so the project model's id is the one that stays.
        method.m_dispid = function.UserId;
        method.ProjectKey = function.KeyVal;
        m_methods.push_back({"p_" + std::to_string(n), std::move(method)});
    }
    return !publicFunctions.empty();
}

// Judges a GUID by its opening characters alone. The new ones exist only in these fields until
// SaveClassData writes them to the tag.
bool clsOLEClass::ReplaceMalformedGUIDs()
{
    bool replaced = false;
    for (std::string* guid : {&OutGUID, &SinkGUID, &ClassGUID}) {
        if (guid->empty() || guid->compare(0, kGuidStart.size(), kGuidStart) != 0) {
            *guid = library_.file->CreateNewIID();
            replaced = true;
        }
    }
    return replaced;
}

// One later file is enough; equal times do not count as later.
bool clsOLEClass::HasToBeUpdated(std::int64_t tlbFileDate)
{
    return LastWriteTime(library_, fileDef) > tlbFileDate || LastWriteTime(library_, fileImpl) > tlbFileDate;
}

std::unique_ptr<ClassObject> clsOLEClass::DefinitionClass()
{
    return library_.projectTree->files().FindClass(Name, FILETYPE_DEFINITION);
}

// Stores the same five fields that ReadTag fills; if the class is not found, nothing is written.
void clsOLEClass::SaveClassData()
{
    if (std::unique_ptr<ClassObject> classObject = DefinitionClass())
        classObject->SetUserData(MakeComExportTag({ExternName, OutGUID, SinkGUID, ClassGUID, Scope}));
}

// Gives the first entry of that name, so a property's get and put need FindProperty to tell them
// apart. The pointer leads into m_methods and should not be kept across UpdateClassData, which
// adds entries.
clsOLEMEthod* clsOLEClass::FindMethod(const std::string& name)
{
    for (KeyedMethod& entry : m_methods)
        if (entry.method.Name == name)
            return &entry.method;
    return nullptr;
}

// With PropertyGet false, any entry of that name that is not a get matches, a plain method
// included.
clsOLEMEthod* clsOLEClass::FindProperty(const std::string& name, bool PropertyGet)
{
    for (KeyedMethod& entry : m_methods)
        if (entry.method.Name == name && entry.method.PropGet() == PropertyGet)
            return &entry.method;
    return nullptr;
}

} // namespace cbuilder::comexport
