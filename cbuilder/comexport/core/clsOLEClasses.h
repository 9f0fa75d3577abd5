// clsOLEClasses: the project's exportable classes, gathered from the project
// model and the sources, and the build step that keeps their generated
// blocks, the COM EXPORT DATA block of the application class, the resource
// script's type library entry and the type library itself in step with them.
#pragma once

#include "ComExportServices.h"
#include "clsOLEClass.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace cbuilder {
class CCompiler;
class ClassObject;
struct LibraryState;
}

namespace cbuilder::comexport {

class clsOLEClasses {
public:
    // The earliest time a file can have: a library set to it is older than
    // every source.
    static constexpr std::int64_t kEarliestFileTime = 5000;
    // 1 January 1980, the date of a type library that does not exist.
    static constexpr std::int64_t kMissingLibraryTime = 119600064000000000;

    clsOLEClasses(LibraryState& library, const clsOLEParams& types, ComExportServices services);
    ~clsOLEClasses();
    clsOLEClasses(const clsOLEClasses&) = delete;
    clsOLEClasses& operator=(const clsOLEClasses&) = delete;

    // The project model's callback, once per class of the project's headers.
    void EnumClass(const std::string& szClassName, const std::string& UserData, std::int32_t UserId);
    // Gathers the classes: with ExtractCOMOnly only tagged ones (the build),
    // else untagged ones too (the wizard).
    void ExtractAllClasses(bool ExtractCOMOnly);
    // The build step.
    void Run();
    void ClearAll();
    // The project's ProgID (after a gathering).
    std::string ServerProgID() const;
    // Makes the type library older than any source, so that the next build
    // regenerates every tagged class.
    void TouchTLBFile();
    // The dispatch-id check of every class; with AutoCorrectErrors the
    // problems found are corrected and the type library made out of date.
    bool CheckOLEDefinition(bool AutoCorrectErrors);

    std::vector<std::unique_ptr<clsOLEClass>> m_classes;

    // What the last gathering found.
    std::int32_t ListedCount() const { return static_cast<std::int32_t>(listed_.size()); }
    std::int32_t UpdateCount() const { return updateCount_; }
    const std::string& TLBFileName() const { return tlbFile_; }

private:
    struct ListedClass {
        std::string name;
        std::string userData;
        std::int32_t userId = 0;
    };

    clsOLEClass* FindClass(const std::string& name) const;
    // The class named like the project, in an implementation file.
    std::unique_ptr<ClassObject> ApplicationClass();
    void GatherClass(const ListedClass& listed, bool ExtractCOMOnly, std::int64_t tlbFileDate);
    // Writes the sources and the type library; false when nothing was
    // written because a check refused what the project holds.
    bool MakeTextRepresentations();
    void WriteClasses(const std::string& appGuid);
    std::string ApplicationGUID();
    bool CheckBeforeWriting__(const std::string& appGuid);
    std::string MakeCOMExportDataText__(const std::string& appGuid, const std::string& applicationClass) const;
    void WriteCOMExportData__(const std::string& appGuid);
    void RegulateRCFile__(bool bIncludeTLB, const std::string& ExternTLBFile);
    void Print(const std::string& line);

    LibraryState& library_;
    const clsOLEParams& types_;
    ComExportServices services_;
    std::vector<ListedClass> listed_;
    std::int32_t updateCount_ = 0;
    std::unique_ptr<CCompiler> compiler_;
    std::string progId_;
    std::string tlbFile_;
    // The classes whose GUIDs were made up while they were gathered.
    std::vector<clsOLEClass*> newGuids_;
};

} // namespace cbuilder::comexport
