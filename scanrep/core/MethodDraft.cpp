// MethodDraft: the method that the type library writer is putting together,
// its description and its parameter table, before it goes into an interface.
#include "MethodDraft.h"

namespace scanrep {

namespace {

// Builds up one method step by step: Begin sizes the parameter table, SetParam and SetParamFlags
// fill its rows by index, and Names lists the names according to invokeKind. Filling never grows
// the table, so an index outside it is refused rather than added.
std::string CutName(std::string_view name)
{
    return std::string(name.substr(0, typeNameLimit));
}

} // namespace

MethodDraft MethodDraft::Begin(std::string_view name, std::int32_t returnType, std::int32_t paramCount,
                               std::int32_t vtablePosition, std::int32_t memberId)
{
    MethodDraft draft;
    draft.name = CutName(name);
    draft.memberId = memberId;
    draft.dispatchOnly = vtablePosition == -1;
    draft.paramCount = paramCount;
    draft.vtableOffset = vtablePosition == -1 ? 0 : vtablePosition;
    draft.returnType = static_cast<std::uint16_t>(returnType);
    // A zero or negative count is kept in paramCount but leaves the table empty, so SetParam then
    // answers false for every index.
    if (paramCount > 0)
        draft.params.resize(static_cast<std::size_t>(paramCount));
    return draft;
}

bool MethodDraft::SetParam(std::int32_t index, std::string_view paramName, std::int32_t type, bool out)
{
    if (index < 0 || static_cast<std::size_t>(index) >= params.size())
        return false;
    ParamRow& row = params[static_cast<std::size_t>(index)];
    row.name = CutName(paramName);
    row.type = static_cast<std::uint16_t>(type);
    row.flags = out ? 2 : 1;
    return true;
}

bool MethodDraft::SetParamFlags(std::int32_t index, std::int32_t flags)
{
    if (index < 0 || static_cast<std::size_t>(index) >= params.size())
        return false;
    // Replaces the 1 or 2 that SetParam stored; a later SetParam on the row overwrites these flags
    // in turn.
    params[static_cast<std::size_t>(index)].flags = static_cast<std::uint32_t>(flags);
    return true;
}

std::vector<std::string> MethodDraft::Names() const
{
    std::vector<std::string> names{name};
    for (const ParamRow& row : params)
        names.push_back(row.name);
    const bool propertyWrite = invokeKind == static_cast<std::int32_t>(InvokeKind::propertyPut) ||
                               invokeKind == static_cast<std::int32_t>(InvokeKind::propertyPutRef);
    // With invokeKind 4, {Item, index, value} becomes {Item, index}. Without the empty check, a
    // put with no parameters would lose the method's own name.
    if (propertyWrite && !params.empty())
        names.pop_back();
    return names;
}

} // namespace scanrep
