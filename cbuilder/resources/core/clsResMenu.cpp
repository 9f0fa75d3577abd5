// A menu resource: its entries, its check before a save and its script text.
#include "clsResMenu.h"

#include "scanrep/core/FileText.h"
#include "RuntimeError.h"
#include "UtilsPaths.h"

#include <cstdlib>
#include <utility>

namespace cbuilder::resources {

namespace {

// Keeps a menu as a flat list whose nesting is read from the entries' levels, checks it before a
// save and turns it into script text. Callers count entries from 1, and At turns that number into
// a list position or null, which the field readers and writers pass on as an empty result or no
// action. Verify belongs before MakeText: it settles separators and rejects level jumps, which
// MakeText does not report. GetDeclarativeName climbs the same levels to build a handler name.
constexpr long SubscriptOutOfRange = 9;

// Characters a handler name cannot hold; each becomes "_".
constexpr std::string_view NameBreakers = " ,;&\":?@#$%^()|\\{}[]`~<>!+-/*'.";

void ReplaceAll(std::string& text, char from, char to)
{
    for (char& c : text)
        if (c == from)
            c = to;
}

} // namespace

// The pointer leads into entries_, so an insert or erase can make it stale; use it before the list
// changes.
const clsResMenu::Entry* clsResMenu::At(std::int16_t index) const
{
    if (index < 1 || index > MenuCount())
        return nullptr;
    return &entries_[static_cast<std::size_t>(index - 1)];
}

clsResMenu::Entry* clsResMenu::At(std::int16_t index)
{
    return const_cast<Entry*>(std::as_const(*this).At(index));
}

std::string clsResMenu::Text(std::int16_t index) const { return At(index) ? At(index)->Text : ""; }
std::string clsResMenu::ID(std::int16_t index) const { return At(index) ? At(index)->ID : ""; }
std::int16_t clsResMenu::level(std::int16_t index) const { return At(index) ? At(index)->level : 0; }
bool clsResMenu::Separator(std::int16_t index) const { return At(index) && At(index)->Separator; }
bool clsResMenu::Grayed(std::int16_t index) const { return At(index) && At(index)->Grayed; }
bool clsResMenu::Inactive(std::int16_t index) const { return At(index) && At(index)->Inactive; }
bool clsResMenu::Checked(std::int16_t index) const { return At(index) && At(index)->Checked; }

void clsResMenu::SetText(std::int16_t index, const std::string& value)
{
    if (Entry* entry = At(index))
        entry->Text = value;
}

void clsResMenu::SetID(std::int16_t index, const std::string& value)
{
    if (Entry* entry = At(index))
        entry->ID = value;
}

// Takes any number, negative ones too; a bad level shows up in Verify, not here.
void clsResMenu::Setlevel(std::int16_t index, std::int16_t value)
{
    if (Entry* entry = At(index))
        entry->level = value;
}

void clsResMenu::SetSeparator(std::int16_t index, bool value)
{
    if (Entry* entry = At(index))
        entry->Separator = value;
}

void clsResMenu::SetGrayed(std::int16_t index, bool value)
{
    if (Entry* entry = At(index))
        entry->Grayed = value;
}

void clsResMenu::SetInactive(std::int16_t index, bool value)
{
    if (Entry* entry = At(index))
        entry->Inactive = value;
}

void clsResMenu::SetChecked(std::int16_t index, bool value)
{
    if (Entry* entry = At(index))
        entry->Checked = value;
}

std::int16_t clsResMenu::InsertNew()
{
    // MenuCount casts the size to 16 bits, so a 32768th entry would turn the count negative and
    // make At refuse every index.
    if (MenuCount() >= MaxEntries)
        throw velkast::errors::RuntimeError(SubscriptOutOfRange, "Subscript out of range");
    entries_.emplace_back();
    return MenuCount();
}

void clsResMenu::InsertBefore(std::int16_t index)
{
    const Entry* there = At(index);
    if (!there)
        return;
    if (MenuCount() >= MaxEntries)
        throw velkast::errors::RuntimeError(SubscriptOutOfRange, "Subscript out of range");
    Entry entry;
    // The level is copied before the insert, which may move the list and leave "there" dangling.
    entry.level = there->level;
    entries_.insert(entries_.begin() + (index - 1), entry);
}

// Later entries keep their levels, so removing a popup can leave its items too deep: levels 0, 1
// become a lone 1, which Verify rejects.
void clsResMenu::Delete(std::int16_t index)
{
    if (At(index))
        entries_.erase(entries_.begin() + (index - 1));
}

// Whole entries trade places, levels included, while the items under a popup stay where they are.
// One index out of range leaves both untouched.
void clsResMenu::Exchange(std::int16_t i1, std::int16_t i2)
{
    Entry* a = At(i1);
    Entry* b = At(i2);
    if (a && b)
        std::swap(*a, *b);
}

void clsResMenu::Reinitialize()
{
    entries_.clear();
    menuID.clear();
    Deleted = false;
    Verified = false;
    Done = false;
    Numeric = 0;
}

bool clsResMenu::IsPopup(std::int16_t index) const
{
    // The count test comes first: the last entry has no successor, and index + 1 cannot pass
    // 32767.
    return index < MenuCount() && level(static_cast<std::int16_t>(index + 1)) > level(index);
}

std::string clsResMenu::FormatEntry(std::int16_t index) const
{
    if (Separator(index))
        return "-";
    return Text(index).empty() ? ID(index) : Text(index);
}

// A level may rise by one from one entry to the next (the first entry counts
// as a rise from -1) and drop by any number: a sub-popup may end together
// with its parent.
std::string clsResMenu::Verify()
{
    if (!Dirty)
        return "";
    int previous = -1;
    // An int counts past a full menu's last entry, 32767.
    for (int index = 1; index <= MenuCount(); ++index) {
        const auto i = static_cast<std::int16_t>(index);
        Entry& entry = *At(i);
        // Starting from -1 forces the first entry to level 0: 0 gives a rise of 1 and passes, 1
        // gives 2 and fails. Levels 0, 1, 2, 0 pass; 0, 2 fails at the second entry.
        if (entry.level - previous > 1 || entry.level < 0) {
            const std::string note = i == 1 ? " (first menu item)"
                                            : " (just after menu item '" + FormatEntry(i - 1) + "')";
            return "Invalid menu level for entry '" + FormatEntry(i) + "'" + note;
        }
        // A typed dash becomes a real separator before the ID test, which would otherwise reject
        // it for lacking an ID. The change stays even when a later entry fails.
        if (entry.Text == "-") {
            entry.Text.clear();
            entry.Separator = true;
        }
        // Separators and popups are written without an ID, so they need none.
        if (!IsLegalName(entry.ID, false) && !entry.Separator && !IsPopup(i)) {
            const std::string note = i == 1 ? " (first menu item)"
                                            : " (just before menu item '" + FormatEntry(i - 1) + "')";
            return "No ID for entry '" + FormatEntry(i) + "'" + note;
        }
        previous = entry.level;
    }
    Verified = true;
    return "";
}

// The index must be valid, since At's result is used untested; MakeText passes 1 to MenuCount.
std::string clsResMenu::OutFormat__(std::int16_t index, bool popup) const
{
    const Entry& entry = *At(index);
    std::string text;
    if (entry.Separator)
        text = "SEPARATOR";
    else if (popup)
        text = "\"" + entry.Text + "\"";
    else
        text = "\"" + entry.Text + "\"," + entry.ID;
    if (entry.Grayed)
        text += ",GRAYED";
    if (entry.Inactive)
        text += ",INACTIVE";
    if (entry.Checked)
        text += ",CHECKED";
    return text;
}

// One block is opened per popup and one closed per level dropped, so a
// sub-popup that ends together with its parent closes both.
std::string clsResMenu::MakeText(std::string_view lineEnd) const
{
    if (MenuCount() == 0)
        return "";
    const std::string end(lineEnd);
    std::string text = menuID + (ShortStatement ? "\tMENU" : "\tMENU PRELOAD DISCARDABLE") + end;
    text += "BEGIN" + end;
    // Counts the BEGIN lines still without an END; the menu's own is the first.
    int open = 1;
    // Stops one short of the end because each step compares an entry with the next. For levels 0,
    // 1, 2, 0, two popups raise open to 3, the third entry's drop of 2 writes two ENDs, and the
    // last item and the menu's END follow.
    for (std::int16_t i = 1; i < MenuCount(); ++i) {
        const int step = level(static_cast<std::int16_t>(i + 1)) - level(i);
        if (step > 0) {
            text += "POPUP " + OutFormat__(i, true) + end + "BEGIN" + end;
            ++open;
            continue;
        }
        text += "MENUITEM " + OutFormat__(i, false) + end;
        // The test of open keeps the menu's own block from closing early on uneven levels: 0, 2, 0
        // opens one popup but drops by 2, and the second END is held back.
        for (int drop = 0; drop < -step && open > 1; ++drop, --open)
            text += "END" + end;
    }
    text += "MENUITEM " + OutFormat__(MenuCount(), false) + end;
    for (; open > 0; --open)
        text += "END" + end;
    return text;
}

// For "&Open..." at level 1 under "&File" at level 0 the answer is "FileOpen___", each dot
// becoming an underscore.
std::string clsResMenu::GetDeclarativeName(std::int16_t index) const
{
    if (level(index) == 0)
        return GetCleanName__(index);
    // The nearest earlier entry with a lower level is the parent, named by the same method. The
    // index shrinks with each call, so the recursion ends.
    for (std::int16_t parent = static_cast<std::int16_t>(index - 1); parent >= 1; --parent)
        if (level(parent) < level(index))
            return GetDeclarativeName(parent) + GetCleanName__(index);
    return GetCleanName__(index);
}

// The item's text up to its shortcut ("\t", a TAB or "Ctrl+"), made an identifier.
std::string clsResMenu::GetCleanName__(std::int16_t index) const
{
    std::string text;
    for (char c : Text(index))
        if (c != '&')
            text += c;
    // A shortcut mark at the very start would cut away the whole text, so it is removed and the
    // search starts again; further in, it ends the name. Each restart has shortened the text, so
    // the loop ends.
    for (;;) {
        const std::size_t escapedTab = text.find("\\t");
        if (escapedTab == 0) {
            text.erase(0, 2);
            continue;
        }
        if (escapedTab != std::string::npos)
            text.erase(escapedTab);
        const std::size_t tab = text.find('\t');
        if (tab == 0) {
            text.erase(0, 1);
            continue;
        }
        if (tab != std::string::npos)
            text.erase(tab);
        ReplaceAll(text, ' ', '_');
        const std::size_t ctrl = text.find("Ctrl+");
        if (ctrl == 0) {
            text.erase(0, 5);
            continue;
        }
        if (ctrl != std::string::npos)
            text.erase(ctrl);
        break;
    }
    // Runs after the search for "Ctrl+", whose plus sign it would replace.
    for (char breaker : NameBreakers)
        ReplaceAll(text, breaker, '_');
    return scanrep::FileText::Trim(text);
}

} // namespace cbuilder::resources
