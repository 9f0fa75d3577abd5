// An exported class in the type library: its interfaces and coclass, and the
// dispatch ids of its members.
#include "clsOLEClass.h"

#include "ComExportServices.h"
#include "LibraryState.h"
#include "ProjectModel.h"

#include "RuntimeError.h"

#include <cstdio>
#include <set>

namespace cbuilder::comexport {

namespace {

// Where the type library writer itself starts the ids it gives: the first
// free one of a class follows the ids its members hold.
constexpr std::int32_t kFirstFreeDispatchId = 0x60020000;
// AddMember passes these as the vtable position: 0 for members of the main interface, -1 for
// events, which a dispinterface reaches by id alone.
constexpr std::int32_t kInterfaceMember = 0;
constexpr std::int32_t kDispatchOnlyMember = -1;

// The index counts from 1 while EndMethod takes a position from 0: the first member is closed with
// 0 and leaves the index at 2. The method's id must be assigned by now.
void AddMember(TypeLibWriter& tlib, const clsOLEMEthod& method, std::int32_t vTablePos, std::int32_t& index)
{
    tlib.BeginMethod(method.Name, method.RetTypeNum, method.CountParams(), vTablePos, method.m_dispid);
    method.AddParamsInTLib(tlib);
    tlib.EndMethod(index - 1);
    ++index;
}

// The comparison respects case and the first match wins. The pointer leads into the description,
// so it is valid only as long as that is.
const TypeLibMember* MemberNamed(const TypeLibTypeDescription& description, const std::string& name)
{
    for (const TypeLibMember& member : description.Members)
        if (member.Name == name)
            return &member;
    return nullptr;
}

bool IsProperty(const clsOLEMEthod& method)
{
    return method.PropGet() || method.PropSet();
}

} // namespace

// A class without members gets no entry, not even a coclass. Otherwise the main interface is
// written and closed first, then the event interface if some member is an event, and the coclass
// comes last.
void clsOLEClass::MakeTLib(TypeLibWriter& tlib) const
{
    if (m_methods.empty())
        return;
    const auto total = static_cast<std::int32_t>(m_methods.size());
    tlib.BeginInterface(ExternName, OutGUID, total, 0);
    std::int32_t index = 1;
    bool hasEvents = false;
    for (const KeyedMethod& entry : m_methods) {
        if (entry.method.IsEventProc())
            hasEvents = true;
        else
            AddMember(tlib, entry.method, kInterfaceMember, index);
    }
    tlib.EndInterface();
    if (hasEvents) {
        tlib.BeginDISPInterface(ExternName + "_events", SinkGUID, total, 0);
        // Positions start again because the events form an interface of their own.
        index = 1;
        for (const KeyedMethod& entry : m_methods)
            if (entry.method.IsEventProc())
                AddMember(tlib, entry.method, kDispatchOnlyMember, index);
        tlib.EndInterface();
    }
    tlib.EndCoClass(ExternName, ClassGUID);
}

// The class object may be null; the id is then held by the member alone and the project model does
// not learn it.
void clsOLEClass::StoreDispatchId(ClassObject* classObject, clsOLEMEthod& mtd, std::int32_t id)
{
    mtd.m_dispid = id;
    if (classObject)
        classObject->SetFuncUserId(mtd.ProjectKey, id);
}

// Fills only members without an id, matching them by name in the old interface with the same GUID.
// A missing class object, browse helper or library gives false and changes nothing.
bool clsOLEClass::UpdateDISPIDs__(const std::string& TLBFile, ComExportServices& services)
{
    std::unique_ptr<ClassObject> classObject = DefinitionClass();
    if (!classObject || !services.BrowseHelper)
        return false;
    bool found = false;
    try {
        const std::optional<std::vector<TypeLibTypeDescription>> descriptions =
            services.BrowseHelper->OpenTypeLibrary(TLBFile);
        if (!descriptions)
            return false;
        // This writer only compares GUIDs; no library is created with it.
        std::unique_ptr<TypeLibWriter> comparer = services.NewTypeLib();
        const TypeLibTypeDescription* dispatch = nullptr;
        const TypeLibTypeDescription* events = nullptr;
        for (const TypeLibTypeDescription& description : *descriptions) {
            if (comparer->IsGUIDEqual(description.GUIDAsString, OutGUID))
                dispatch = &description;
            if (comparer->IsGUIDEqual(description.GUIDAsString, SinkGUID))
                events = &description;
        }
        for (KeyedMethod& entry : m_methods) {
            clsOLEMEthod& method = entry.method;
            // Events are looked up in the sink interface and the others in the main one, so an
            // event and a method of one name do not take each other's id.
            const TypeLibTypeDescription* description = method.IsEventProc() ? events : dispatch;
            if (method.m_dispid != DISPID_UNASSIGNED || !description)
                continue;
            if (const TypeLibMember* member = MemberNamed(*description, method.Name)) {
                method.m_dispid = member->MemberId;
                // The member keeps the id even if the project model does not accept it, but only
                // an accepted one counts as found.
                if (classObject->SetFuncUserId(method.ProjectKey, member->MemberId))
                    found = true;
            }
        }
    } catch (const velkast::errors::RuntimeError& error) {
        // Ids taken before the error stay, and AssignFreeDISPIDs__ can fill the rest. The cast
        // shows a negative number as its bit pattern: -2147467259 prints as 80004005.
        char number[16];
        std::snprintf(number, sizeof number, "%X", static_cast<unsigned>(error.Number()));
        library_.documents->PrintOutput("Error while reading typelib: 0x" + std::string(number));
    }
    return found;
}

void clsOLEClass::AssignFreeDISPIDs__()
{
    std::unique_ptr<ClassObject> classObject = DefinitionClass();
    // All held ids are collected before any is given, so a free id cannot clash with one held
    // further down the list. If only the second of three methods has an id, 0x60020000, the first
    // gets 0x60020001 and the third 0x60020002.
    std::set<std::int32_t> held;
    for (const KeyedMethod& entry : m_methods)
        if (entry.method.m_dispid != DISPID_UNASSIGNED)
            held.insert(entry.method.m_dispid);
    for (KeyedMethod& entry : m_methods) {
        clsOLEMEthod& method = entry.method;
        if (method.m_dispid != DISPID_UNASSIGNED)
            continue;
        // A property's get and put share one id.
        std::int32_t id = DISPID_UNASSIGNED;
        // The other half may have received its id earlier in this same loop: when neither has one,
        // the first takes a free id and the second copies it.
        if (IsProperty(method))
            for (const KeyedMethod& other : m_methods)
                if (IsProperty(other.method) && other.method.Name == method.Name &&
                    other.method.m_dispid != DISPID_UNASSIGNED) {
                    id = other.method.m_dispid;
                    break;
                }
        for (std::int32_t n = 0; id == DISPID_UNASSIGNED; ++n)
            if (!held.count(kFirstFreeDispatchId + n))
                id = kFirstFreeDispatchId + n;
        held.insert(id);
        StoreDispatchId(classObject.get(), method, id);
    }
}

} // namespace cbuilder::comexport
