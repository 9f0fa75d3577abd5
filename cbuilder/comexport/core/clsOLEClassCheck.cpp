// The dispatch-id check of an exported class, and a member's id changed in
// the project.
#include "clsOLEClass.h"

#include "LibraryState.h"
#include "ProjectModel.h"

#include <exception>
#include <map>

namespace cbuilder::comexport {

namespace {

// The problem when member a holds the id that member b, earlier, holds too;
// "" when the two may share it (a property's get and put, events).
std::string DuplicateProblem(const clsOLEMEthod& a, const clsOLEMEthod& b)
{
    if (a.PropGet())
        return a.Name == b.Name ? "" : "Property(get) '" + a.Name + "' has same DISPID as property '" + b.Name + "'";
    if (a.PropSet())
        return a.Name == b.Name ? "" : "Property(set) '" + a.Name + "' has same DISPID as property '" + b.Name + "'";
    if (b.PropGet())
        return "Method '" + a.Name + "' has duplicate DISPID with property(get) '" + b.Name + "'";
    if (b.PropSet())
        return "Method '" + a.Name + "' has duplicate DISPID with property(set) '" + b.Name + "'";
    if (b.IsEventProc())
        return {};
    return "Method '" + a.Name + "' has duplicate DISPID with method '" + b.Name + "'";
}

} // namespace

bool clsOLEClass::CheckOLEDefinition(bool CorrectProblems)
{
    bool result = true;
    // A problem is corrected, or shown in the output window; a failure while
    // checking is passed over, so that every problem is seen.
    auto report = [&](const std::string& text, const auto& correct) {
        result = false;
        try {
            if (CorrectProblems)
                correct();
            else
                library_.documents->PrintOutput(text);
        } catch (const std::exception&) {
        }
    };

    std::map<std::int32_t, clsOLEMEthod*> firstWithId;
    for (KeyedMethod& entry : m_methods) {
        clsOLEMEthod& a = entry.method;
        if (a.m_dispid == DISPID_UNASSIGNED)
            continue;
        const auto [place, inserted] = firstWithId.emplace(a.m_dispid, &a);
        if (inserted)
            continue;
        const std::string problem = DuplicateProblem(a, *place->second);
        if (!problem.empty())
            report(problem, [&] { SetDISPID_InProject(a, DISPID_UNASSIGNED); });
    }

    for (KeyedMethod& getEntry : m_methods) {
        clsOLEMEthod& a = getEntry.method;
        if (!a.PropGet())
            continue;
        clsOLEMEthod* b = nullptr;
        for (KeyedMethod& putEntry : m_methods)
            if (putEntry.method.PropSet() && putEntry.method.Name == a.Name) {
                b = &putEntry.method;
                break;
            }
        if (!b || a.m_dispid == b->m_dispid)
            continue;
        report("Property(get) '" + a.Name + "' does not have the same DISPID as property(set)", [&] {
            if (a.m_dispid == 0 && b->m_dispid != 0) {
                SetDISPID_InProject(a, b->m_dispid);
            } else if (a.m_dispid != 0 && b->m_dispid == 0) {
                SetDISPID_InProject(*b, a.m_dispid);
            } else {
                SetDISPID_InProject(a, DISPID_UNASSIGNED);
                SetDISPID_InProject(*b, DISPID_UNASSIGNED);
            }
        });
    }
    return result;
}

void clsOLEClass::SetDISPID_InProject(clsOLEMEthod& mtd, std::int32_t newId)
{
    std::unique_ptr<ClassObject> classObject = DefinitionClass();
    if (!classObject) {
        library_.ShowMessage("Can not find definition of class '" + Name + "' in the project!");
        return;
    }
    if (!classObject->SetFuncUserId(mtd.ProjectKey, newId)) {
        library_.ShowMessage("Can not find function '" + mtd.Name +
                             "' in the project. Refresh project and do the operation again!");
        return;
    }
    library_.projectTree->Save();
    mtd.m_dispid = newId;
}

} // namespace cbuilder::comexport
