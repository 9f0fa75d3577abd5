/*
 * Keeps the combo descriptions in step with the member list by marking and sweeping: Reconcile
 * clears the Used flags, sets them again through Find, and erases whatever stayed unmarked.
 */
#include "ComboCollection.h"

#include "TextCompare.h"

#include <algorithm>

namespace tabulo {

// The pointer leads into items_, so a Reconcile that adds or erases entries can leave it dangling.
clsOneCombo* ComboCollection::Find(const std::wstring& name)
{
    for (clsOneCombo& combo : items_) {
        if (EqualNoCase(combo.Name, name))
            return &combo;
    }
    return nullptr;
}

void ComboCollection::Reconcile(const std::vector<MemberRow>& members)
{
    for (clsOneCombo& combo : items_)
        combo.Used = false;
    for (const MemberRow& member : members) {
        if (member.typeName != kComboBoxType)
            continue;
        // A second member of the same name finds the entry just made, so no duplicate arises.
        if (clsOneCombo* combo = Find(member.memberName)) {
            combo->Used = true;
        } else {
            clsOneCombo made;
            made.Name = member.memberName;
            made.OriginalSourceColumn = member.fieldName;
            made.Used = true;
            items_.push_back(made);
        }
    }
    std::erase_if(items_, [](const clsOneCombo& combo) { return !combo.Used; });
}

std::optional<std::wstring> ComboCollection::FirstIncomplete() const
{
    for (const clsOneCombo& combo : items_) {
        if (combo.FillRecordset.empty() || combo.BindColumn.empty() || combo.FillColumn.empty())
            return combo.Name;
    }
    return std::nullopt;
}

} // namespace tabulo
