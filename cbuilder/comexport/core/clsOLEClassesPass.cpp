// The build step of the COM export: the exported classes' blocks, the COM
// EXPORT DATA block, the resource script's entry and the type library.
#include "clsOLEClasses.h"

#include "CCompiler.h"
#include "ComExportNameCheck.h"
#include "LegalCppName.h"
#include "LibraryState.h"
#include "ProcedureSteps.h"
#include "ProjectModel.h"
#include "UtilsMarkedAreas.h"
#include "UtilsPaths.h"
#include "UtilsProjectSettings.h"

#include <algorithm>

namespace cbuilder::comexport {

namespace {

constexpr char kTLBError[] = "ERROR: Error generating TLB file!";

} // namespace

void clsOLEClasses::Print(const std::string& line)
{
    library_.documents->PrintOutput(line);
}

// The gathering has to come first: it sets compiler_, the paths and the update count that the
// writing relies on.
void clsOLEClasses::Run()
{
    ExtractAllClasses(true);
    const bool written = MakeTextRepresentations();
    // Writing can change dispatch ids and class tags in the project model, so the project is saved
    // afterwards. The resource callback is optional.
    if (written && updateCount_ > 0) {
        library_.projectTree->Save();
        if (services_.TouchResourceFile)
            services_.TouchResourceFile();
    }
}

// Takes one of several ways: an external library is only named in the resource script, an
// up-to-date project is left alone, a project without exportable classes gets the placeholder
// entry, and the rest is checked and written in full.
bool clsOLEClasses::MakeTextRepresentations()
{
    if (compiler_->TLBDontTouch) {
        // No external library is named, so there is nothing to write, which counts as success.
        if (compiler_->TLBFile.empty())
            return true;
        if (const std::string problem = TLBFileProblem(compiler_->TLBFile); !problem.empty()) {
            Print(problem);
            Print(kTLBError);
            return false;
        }
        RegulateRCFile__(true, compiler_->TLBFile);
        return true;
    }
    Print("Updating " + std::to_string(updateCount_) + " COM classes");
    // One outdated class is enough to go on, and then all gathered classes are written, since the
    // library is built anew as a whole.
    if (updateCount_ == 0)
        return true;
    // Classes were counted as outdated, but none could be exported, so the script must no longer
    // name a library.
    if (m_classes.empty()) {
        RegulateRCFile__(false, "");
        return true;
    }
    const std::string appGuid = ApplicationGUID();
    // Runs before the first write, so a refused project keeps its sources and its library. An
    // application GUID made just above is already stored by then.
    if (!CheckBeforeWriting__(appGuid)) {
        Print(kTLBError);
        return false;
    }
    WriteClasses(appGuid);
    return true;
}

// The GUID is made once and stored in the project's settings, so the library keeps its identity
// from build to build.
std::string clsOLEClasses::ApplicationGUID()
{
    std::string appGuid = GetINILine(library_, "COM", "AppGUID", "");
    if (appGuid.empty()) {
        appGuid = library_.file->CreateNewIID();
        SaveINILine(library_, "COM", "AppGUID", appGuid);
    }
    return appGuid;
}

// Gathers the problems of the settings, the classes and the application class before printing, so
// that one build shows them together. One problem is enough to refuse the writing.
bool clsOLEClasses::CheckBeforeWriting__(const std::string& appGuid)
{
    std::vector<std::string> problems = SettingProblems(progId_, appGuid);
    for (const std::unique_ptr<clsOLEClass>& cls : m_classes) {
        const std::vector<std::string> found = ClassProblems(*cls);
        problems.insert(problems.end(), found.begin(), found.end());
    }
    // A missing application class is not a problem here; WriteCOMExportData__ then writes no
    // block.
    if (std::unique_ptr<ClassObject> application = ApplicationClass();
        application && !velkast::codegen::IsLegalCppName(application->Name()))
        problems.push_back("Class " + application->Name() + ": the application class's name is not a legal C++ name");
    for (const std::string& problem : problems)
        Print(problem);
    return problems.empty();
}

// The steps depend on each other: the ids must be settled before MakeTLib passes them to the
// library and before the header's enumeration spells them out, and the library is ended only after
// the last class has been added.
void clsOLEClasses::WriteClasses(const std::string& appGuid)
{
    ProcedureSteps proc(library_.messages.get(), "clsOLEClasses", "MakeTextRepresentations",
                        [this] { Print(kTLBError); });
    std::unique_ptr<TypeLibWriter> tlib;
    proc.Step(1, [&] {
        tlib = services_.NewTypeLib();
        tlib->Create(tlbFile_, progId_, appGuid);
    });
    for (const std::unique_ptr<clsOLEClass>& cls : m_classes) {
        // Every member reaches the library with its own id, and the project
        // keeps it: ids an earlier library gave, or free ones.
        proc.Step(2, [&] {
            // The earlier library is opened only when some member lacks an id.
            const bool unassigned = std::any_of(cls->m_methods.begin(), cls->m_methods.end(),
                                                [](const clsOLEClass::KeyedMethod& entry) {
                                                    return entry.method.m_dispid == DISPID_UNASSIGNED;
                                                });
            if (unassigned)
                cls->UpdateDISPIDs__(tlbFile_, services_);
            // Comes after the earlier library's ids, so that a known member keeps its old id and
            // only new ones get a free one. Members that have an id are not touched.
            cls->AssignFreeDISPIDs__();
            // GUIDs made up while gathering stay the class's own.
            if (std::find(newGuids_.begin(), newGuids_.end(), cls.get()) != newGuids_.end())
                cls->SaveClassData();
        });
        proc.Step(3, [&] { cls->MakeTLib(*tlib); });
        proc.Step(4, [&] { cls->UpdateDefinitionFile(); });
        proc.Step(5, [&] { cls->UpdateImplementationFile(); });
        // Leaving here skips EndLib, the COM EXPORT DATA block and the resource script's entry.
        if (proc.Left())
            return;
    }
    proc.Step(6, [&] { tlib->EndLib(); });
    proc.Step(7, [&] { WriteCOMExportData__(appGuid); });
    proc.Step(8, [&] { RegulateRCFile__(true, ""); });
}

// ExternName becomes part of an identifier, so it must differ between classes: Document gives
// IID_IDocument, and a second Document would define it twice. "Application" is taken by the first
// line in the same way.
std::string clsOLEClasses::MakeCOMExportDataText__(const std::string& appGuid,
                                                   const std::string& applicationClass) const
{
    std::string text = "static IID IID_IApplication=" + appGuid + ";\r\n";
    for (const std::unique_ptr<clsOLEClass>& cls : m_classes)
        text += "static IID IID_I" + cls->ExternName + "=" + cls->ClassGUID + ";\r\n";
    text += "IMPLEMENT_COM_APP(" + applicationClass + ")\r\n";
    for (const std::unique_ptr<clsOLEClass>& cls : m_classes)
        text += "EXPORT_COM_CLASS(" + cls->Name + "," + cls->ExternName + "," + InstancingConstant(cls->Scope) +
                ")\r\n";
    return text + "END_IMPLEMENT_COM_APP(" + progId_ + ")";
}

std::unique_ptr<ClassObject> clsOLEClasses::ApplicationClass()
{
    return library_.projectTree->files().FindClass(library_.ProjectName(), FILETYPE_IMPLEMENTATION);
}

void clsOLEClasses::WriteCOMExportData__(const std::string& appGuid)
{
    // The application class is named like the project; the project model
    // finds it whatever the case, and the block names it as the model
    // spells it, so that the block compiles.
    std::unique_ptr<ClassObject> application = ApplicationClass();
    // The class object gives the spelling of the name, the file the place of the block; without
    // either, nothing is written.
    std::shared_ptr<ProjectFile> file =
        library_.projectTree->files().FindClass_File(library_.ProjectName(), FILETYPE_IMPLEMENTATION);
    if (!application || !file)
        return;
    ReplaceInFile(library_, file.get(), "//[[ COM EXPORT DATA", "//]]",
                  MakeCOMExportDataText__(appGuid, application->Name()), true);
}

// An empty ExternTLBFile means the project's own library. Without bIncludeTLB the entry becomes a
// comment line, so the marked area stays in the script for a later build to fill.
void clsOLEClasses::RegulateRCFile__(bool bIncludeTLB, const std::string& ExternTLBFile)
{
    if (!compiler_->CreateRESOURCE)
        return;
    const std::string library = ExternTLBFile.empty() ? tlbFile_ : ExternTLBFile;
    const std::string text =
        bIncludeTLB ? "1\tTYPELIB DISCARDABLE\t\"" + ExtractFilename(library, false) + "\"" : "// TLB file goes here!";
    std::shared_ptr<ProjectFile> script =
        library_.projectTree->files().FindFile(library_.ProjectFolder() + "resource.rc");
    // A project without resource.rc in its folder simply gets no entry.
    if (script)
        ReplaceInFile(library_, script.get(), "//[[ TYPELIB", "//]]", text, true);
}

} // namespace cbuilder::comexport
