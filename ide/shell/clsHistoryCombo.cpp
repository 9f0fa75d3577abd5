// Filling and recording the history of a combo box.
#include "clsHistoryCombo.h"

#include "Application.h"
#include "HistoryList.h"
#include "Settings.h"

namespace velkast::shell {

// Fills a combo box from the saved history and writes the history back when an entry is added.
// Init must come first, since AddItem does nothing without a box, and the box must outlive this
// object's use of it.
void clsHistoryCombo::Init(forms::ComboBox& Combo, const std::wstring& SectionKey)
{
    combo_ = &Combo;
    section_ = SectionKey;
    combo_->Clear();
    const auto entries = ReadHistory(
        [&](const std::wstring& key) { return forms::GetSetting(forms::App().Title, section_, key); });
    for (const HistoryEntry& entry : entries) {
        const long index = combo_->AddItem(entry.text);
        combo_->SetItemData(index, entry.itemData);
    }
}

void clsHistoryCombo::AddItem(const std::wstring& s)
{
    if (!combo_ || s.empty())
        return;
    std::vector<std::wstring> entries;
    for (long i = 0; i < combo_->ListCount(); ++i)
        entries.push_back(combo_->List(i));
    // The index was found in a copy of the box's list, so it fits the box only until the first
    // change; the old entry therefore goes before the new one is put on top.
    const long twin = HistoryTwin(entries, s);
    if (twin >= 0)
        combo_->RemoveItem(twin);
    combo_->AddItem(s, 0);
    AddToHistory(entries, s);
    for (const HistoryValue& value : SavedHistory(entries))
        forms::SaveSetting(forms::App().Title, section_, value.key, value.text);
}

}
