// Gathering the project's exportable classes.
#include "clsOLEClasses.h"

#include "CCompiler.h"
#include "LibraryState.h"
#include "ProjectModel.h"
#include "mdlBuild.h"

#include <algorithm>
#include <cctype>

namespace cbuilder::comexport {

namespace {

// Class names are keys of a collection that ignores case, as the project
// model's are.
bool SameClassName(const std::string& a, const std::string& b)
{
    // Names of different length are unequal, so "Doc" matches "DOC" but not "Doc2". The casts are
    // needed because toupper is undefined for negative char values.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::toupper(static_cast<unsigned char>(x)) == std::toupper(static_cast<unsigned char>(y));
    });
}

} // namespace

clsOLEClasses::clsOLEClasses(LibraryState& library, const clsOLEParams& types, ComExportServices services)
    : library_(library), types_(types), services_(std::move(services))
{
}

clsOLEClasses::~clsOLEClasses()
{
    ClearAll();
}

void clsOLEClasses::EnumClass(const std::string& szClassName, const std::string& UserData, std::int32_t UserId)
{
    listed_.push_back({szClassName, UserData, UserId});
}

// The two lists go together, since newGuids_ points at objects that m_classes owns.
void clsOLEClasses::ClearAll()
{
    m_classes.clear();
    newGuids_.clear();
}

clsOLEClass* clsOLEClasses::FindClass(const std::string& name) const
{
    for (const std::unique_ptr<clsOLEClass>& cls : m_classes)
        if (SameClassName(cls->Name, name))
            return cls.get();
    return nullptr;
}

// Sets the compiler, the ProgID and the library path that the other methods use, so it must run
// before them. The listing and the count start afresh; m_classes keeps its entries until ClearAll.
void clsOLEClasses::ExtractAllClasses(bool ExtractCOMOnly)
{
    compiler_ = GetActiveCompiler(library_);
    compiler_->LoadDefaultConfig();
    progId_ = compiler_->AppProgID();
    tlbFile_ = library_.ProjectFolder() + progId_ + ".tlb";
    const std::int64_t tlbFileDate = library_.os->LastWriteTime(tlbFile_).value_or(kMissingLibraryTime);

    listed_.clear();
    updateCount_ = 0;
    // The callback only records names and tags; the gathering starts when the enumeration is over,
    // so the project model is not worked on from inside its own loop.
    library_.projectTree->files().EnumAllClasses(
        FILETYPE_DEFINITION, [this](const std::string& name, const std::string& userData, std::int32_t userId) {
            EnumClass(name, userData, userId);
        });
    for (const ListedClass& listed : listed_) {
        if (HasComExportTag(listed.userData) || (listed.userData.empty() && !ExtractCOMOnly))
            GatherClass(listed, ExtractCOMOnly, tlbFileDate);
    }
}

void clsOLEClasses::GatherClass(const ListedClass& listed, bool ExtractCOMOnly, std::int64_t tlbFileDate)
{
    ProjectFiles& files = library_.projectTree->files();
    auto cls = std::make_unique<clsOLEClass>(library_, types_);
    cls->fileDef = files.FindClass_File(listed.name, FILETYPE_DEFINITION);
    cls->fileImpl = files.FindClass_File(listed.name, FILETYPE_IMPLEMENTATION);
    // Counts before the class is known to be exportable, so the count can be above zero while
    // m_classes stays empty.
    if (ExtractCOMOnly && cls->HasToBeUpdated(tlbFileDate))
        ++updateCount_;
    cls->Name = listed.name;
    cls->ReadTag(listed.userData);
    // A name already gathered, in whatever case, is skipped, so the first one wins.
    if (cls->PreloadClassData() && cls->CanBeExported() && !FindClass(cls->Name)) {
        clsOLEClass& added = *m_classes.emplace_back(std::move(cls));
        // A class whose data can not be updated stays in the list, but as private.
        if (!added.UpdateClassData())
            added.Scope = CLASS_PRIVATE;
        // The pointer stays good while m_classes grows, because the vector moves only the owning
        // pointers.
        if (added.ReplaceMalformedGUIDs())
            newGuids_.push_back(&added);
    }
    library_.file->ReleaseResources();
}

std::string clsOLEClasses::ServerProgID() const
{
    return compiler_ ? compiler_->AppProgID() : std::string();
}

void clsOLEClasses::TouchTLBFile()
{
    library_.os->SetFileTimes(tlbFile_, kEarliestFileTime);
}

bool clsOLEClasses::CheckOLEDefinition(bool AutoCorrectErrors)
{
    bool result = true;
    // The call stands before the && so that each class is checked even after an earlier one
    // failed. Corrected problems still give false, which is what makes the library out of date
    // below.
    for (const std::unique_ptr<clsOLEClass>& cls : m_classes)
        result = cls->CheckOLEDefinition(AutoCorrectErrors) && result;
    if (AutoCorrectErrors && !result)
        TouchTLBFile();
    return result;
}

} // namespace cbuilder::comexport
