// The wizard's combo-box descriptions, keyed by member name (without case,
// as the names of a collection are) in the order they were added, and
// their reconciliation with the member list when step 4 is left.
#pragma once

#include "MemberRows.h"
#include "clsOneCombo.h"

#include <optional>
#include <string>
#include <vector>

namespace tabulo {

class ComboCollection {
public:
    const std::vector<clsOneCombo>& Items() const { return items_; }
    size_t Count() const { return items_.size(); }
    clsOneCombo* Find(const std::wstring& name);
    void Clear() { items_.clear(); }

    // One description per member of type "VelkComboBox": those that exist
    // are kept as they are, the missing ones are made (bound to the
    // member's field, nothing chosen yet), and those of members that are
    // gone or have another type are removed.
    void Reconcile(const std::vector<MemberRow>& members);

    // The name of the first description whose filling source, bound column
    // or shown column is still empty, or nothing when all are filled in.
    std::optional<std::wstring> FirstIncomplete() const;

private:
    std::vector<clsOneCombo> items_;
};

} // namespace tabulo
