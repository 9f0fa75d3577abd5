// clsOLEClass: one exportable class of the project, gathered from the project
// model (its COM export tag and its members' dispatch ids) and its header
// (the marked declarations), with the blocks and type library entries
// written from it.
#pragma once

#include "ComExportTag.h"
#include "clsOLEMEthod.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace cbuilder {
class ClassObject;
class ProjectFile;
struct LibraryState;
}

namespace cbuilder::comexport {

class TypeLibWriter;
struct ComExportServices;

class clsOLEClass {
public:
    clsOLEClass(LibraryState& library, const clsOLEParams& types) : library_(library), types_(types) {}

    std::string Name;
    std::string ExternName;
    std::string OutGUID;
    std::string SinkGUID;
    std::string ClassGUID;
    std::int32_t Scope = CLASS_PRIVATE;
    // The header that declares the class, and the file that implements it.
    std::shared_ptr<ProjectFile> fileDef;
    std::shared_ptr<ProjectFile> fileImpl;

    // The exported members in the order of their declarations, each keyed
    // "p_" + its position among all the class's public functions.
    struct KeyedMethod {
        std::string key;
        clsOLEMEthod method;
    };
    std::vector<KeyedMethod> m_methods;

    // Gathering (the classes' set reads the tag between these steps).
    void ReadTag(const std::string& userData);
    bool PreloadClassData();
    bool CanBeExported();
    bool UpdateClassData();
    // Replaces each GUID that is empty or not in C initializer form by a new
    // one; true when some was replaced.
    bool ReplaceMalformedGUIDs();
    bool HasToBeUpdated(std::int64_t tlbFileDate);
    // The tag of the class's fields as the user data of its class object.
    void SaveClassData();

    clsOLEMEthod* FindMethod(const std::string& name);
    clsOLEMEthod* FindProperty(const std::string& name, bool PropertyGet);

    // The type library, the header and the implementation file.
    void MakeTLib(TypeLibWriter& tlib) const;
    void UpdateDefinitionFile();
    void UpdateImplementationFile();
    std::string MakeDefinitionText__() const;
    std::string MakeDISPIDEnum__() const;
    std::string MakeImplementationText__() const;

    // Dispatch ids: those of a library an earlier build left (true when some
    // was found), and free ones for every member still without.
    bool UpdateDISPIDs__(const std::string& TLBFile, ComExportServices& services);
    void AssignFreeDISPIDs__();

    // The dispatch-id check of the class; true when no problem was found.
    bool CheckOLEDefinition(bool CorrectProblems);
    void SetDISPID_InProject(clsOLEMEthod& mtd, std::int32_t newId);

private:
    // The class object of the header, in the project model.
    std::unique_ptr<ClassObject> DefinitionClass();
    void StoreDispatchId(ClassObject* classObject, clsOLEMEthod& mtd, std::int32_t id);
    std::int32_t FirstExportedLine() const;

    LibraryState& library_;
    const clsOLEParams& types_;
};

} // namespace cbuilder::comexport
