// The object viewer's reading: the library, its interfaces and enumerations
// on the left, the members or constants of the selected one on the right,
// and the help of the selected interface.
#include "frmObjectExplorer.h"

#include "ObjectViewerPictures.h"
#include "ProjectOpenDialog.h"
#include "clsIHelp.h"

#include "Application.h"
#include "Hourglass.h"
#include "MDIForm.h"
#include "RuntimeError.h"

#include <commctrl.h>

#include <algorithm>
#include <optional>

namespace velkast::workspace {

namespace {

// Reads one type library into memory and shows it in two linked lists. OpenTypeLib drops the old
// library, reads the new one and has ListInterfaces fill the left list, where the tag of an entry
// holds the number of its record in records_. A click turns that tag back into a record,
// FindTypeInfo finds the type information behind it, and one of the two Show methods fills the
// right list. ShowProgress runs waiting messages during that work, so the code there keeps copies
// of what it reads. ShowHelp starts from the same tag.
constexpr wchar_t kTypeLibFilter[] =
    L"TypeLib (*.tlb)|*.tlb|ActiveX DLL (*.dll;*.ocx)|*.dll;*.ocx|EXE files (*.exe)|*.exe|All files (*.*)|*.*";
constexpr long kConstantKind = 2;
constexpr std::uint16_t kStringCode = 8;

std::wstring AskForTypeLibrary()
{
    shell::ProjectOpenDialog dialog(L"TypeLib", kTypeLibFilter, L"Open type library");
    forms::MDIForm* main = forms::MDIForm::Instance();
    return dialog.GetOpenFile(main ? main->hWnd() : nullptr);
}

// The record number a list entry's tag names; 0 for a tag that is none.
size_t RecordNumber(const std::wstring& tag)
{
    // Nine digits are the limit because 999999999 still fits a 32-bit long, while ten digits could
    // make std::stol throw. The tag L"12" gives 12; an empty tag or L"a1" gives 0, which no record
    // uses.
    if (tag.empty() || tag.size() > 9 || !std::all_of(tag.begin(), tag.end(), iswdigit))
        return 0;
    return static_cast<size_t>(std::stol(tag));
}

// The order a list that sorts itself gives its texts.
bool ListOrder(const std::wstring& a, const std::wstring& b)
{
    // A failed comparison returns 0 and so counts as not less. Texts that differ only in case are
    // equal here, and neither comes before the other.
    return CompareStringW(LOCALE_USER_DEFAULT, NORM_IGNORECASE, a.c_str(), static_cast<int>(a.size()), b.c_str(),
                          static_cast<int>(b.size())) == CSTR_LESS_THAN;
}

}

void frmObjectExplorer::OpenTypeLib(const std::wstring& szFile, const std::wstring& szClsId)
{
    // The old data goes before the file is asked for, so records_ is empty after a cancelled or
    // failed opening as well.
    typeInfos_.clear();
    library_.reset();
    records_.clear();
    const std::wstring file = szFile.empty() ? AskForTypeLibrary() : szFile;
    if (file.empty())
        return;
    {
        // The inner block ends this hourglass before the failure message below can appear.
        forms::Hourglass hourglass;
        library_ = ReadLibrary(file, szClsId);
    }
    if (!library_) {
        forms::MsgBox(L"Can not browse library in file " + file, forms::vbOKOnly);
        return;
    }
    forms::Hourglass hourglass;
    // Kept for ShowHelp, which falls back on them when a record names no help file of its own.
    libraryHelpFile_ = library_->HelpFile();
    libraryHelpContext_ = library_->HelpContext();
    sbStatusBar.SetText(library_->Documentation());
    lvInterfaceView.Clear();
    lvMethodView.Clear();
    // Nothing is shown now, so the next click fills the right pane whatever
    // road opened the library.
    shownRecord_ = -1;
    ListInterfaces();
}

std::unique_ptr<TypeLibrary> frmObjectExplorer::ReadLibrary(const std::wstring& file, const std::wstring& clsid) const
{
    // A class id is tried first; the file is read when there is no class id or when the lookup by
    // class id yields no library.
    if (!clsid.empty()) {
        if (std::unique_ptr<TypeLibrary> registered = TypeLibrary::FromClassId(clsid))
            return registered;
    }
    return TypeLibrary::FromFile(file);
}

void frmObjectExplorer::ListInterfaces()
{
    const long count = library_->TypeInfoCount();
    for (long i = 0; i < count; ++i) {
        // Type information of every kind is kept, though only two kinds are listed, and
        // FindTypeInfo searches them all.
        typeInfos_.push_back(library_->TypeInfos(i));
        const TypeInformation& info = typeInfos_.back();
        const long kind = info.TypeInfoKind();
        if (kind != kDispatchKind && kind != kEnumerationKind)
            continue;
        // The number is the record's position plus one: the first gets 1, which leaves 0 free for
        // RecordNumber's "none".
        records_.push_back({static_cast<long>(records_.size() + 1), info.Name(), info.Documentation(),
                            info.GUIDAsString(), kind, info.HelpFile(), info.HelpContext()});
    }
    // Only a copy is sorted, since the tags rely on records_ keeping its order. If record 2 sorts
    // to the top, the first row carries the tag L"2" and a click on it reads records_[1].
    std::vector<InterfaceRecord> sorted = records_;
    SortRecords(sorted);
    for (const InterfaceRecord& record : sorted) {
        const long picture = record.kind == kDispatchKind ? kInterfacePicture : kEnumerationPicture;
        lvInterfaceView.AddItem({}, record.name, 0, picture).Tag = std::to_wstring(record.number);
    }
    if (lvInterfaceView.ItemCount() > 0) {
        // ListItems counts from 1 but the list view message counts from 0, so both lines mean the
        // first row. FALSE asks for the row to be wholly in view.
        lvInterfaceView.ListItems(1).SetSelected(true);
        SendMessageW(lvInterfaceView.hWnd(), LVM_ENSUREVISIBLE, 0, FALSE);
    }
}

void frmObjectExplorer::lvInterfaceView_ItemClick(forms::ListItem& Item)
{
    const size_t number = RecordNumber(Item.Tag);
    // The upper bound also covers a row that is still in the list after records_ has been emptied.
    if (number == 0 || number > records_.size())
        return;
    // A copy, because filling the right list runs messages, and one of them may open another
    // library and clear records_.
    const InterfaceRecord record = records_[number - 1];
    sbStatusBar.SetText(record.doc);
    // A second click on the record already shown only renews the status text and spares the
    // rebuilding of the right list.
    if (static_cast<long>(number) == shownRecord_)
        return;
    if (record.kind == kDispatchKind)
        ShowDispatchInterface(record);
    else
        ShowEnumeration(record);
    shownRecord_ = static_cast<long>(number);
}

void frmObjectExplorer::lvMethodView_ItemClick(forms::ListItem& Item)
{
    sbStatusBar.SetText(Item.Tag);
}

// The first entry with the record's guid wins if its name matches too; otherwise kind and name
// decide. The guid match does not look at the kind, so a caller that needs a certain kind must
// check it. The pointer leads into typeInfos_ and must not be used after that is cleared or
// refilled.
const TypeInformation* frmObjectExplorer::FindTypeInfo(const InterfaceRecord& record, long kind) const
{
    const auto byGuid = std::find_if(typeInfos_.begin(), typeInfos_.end(), [&](const TypeInformation& info) {
        return info.GUIDAsString() == record.guid;
    });
    if (byGuid != typeInfos_.end() && byGuid->Name() == record.name)
        return &*byGuid;
    // A dual interface's first type information with its guid may be its
    // interface view under another name: the dispatch view goes by name.
    const auto byName = std::find_if(typeInfos_.begin(), typeInfos_.end(), [&](const TypeInformation& info) {
        return info.TypeInfoKind() == kind && info.Name() == record.name;
    });
    return byName != typeInfos_.end() ? &*byName : nullptr;
}

void frmObjectExplorer::ShowProgress(long value)
{
    // The maximum is raised first, so the value set next is not above it.
    if (value > pBar.Max())
        pBar.SetMax(value);
    pBar.SetValue(value);
    forms::DoEvents();
}

void frmObjectExplorer::ShowDispatchInterface(const InterfaceRecord& record)
{
    forms::Hourglass hourglass;
    lvMethodView.Clear();
    // Keeps the rows as they are added, all properties before all methods; ShowEnumeration turns
    // sorting on for the same list.
    lvMethodView.Sorted = false;
    const TypeInformation* found = FindTypeInfo(record, kDispatchKind);
    if (!found)
        return;
    // A copy: the messages that run meanwhile may open another library.
    const TypeInformation info = *found;
    const long count = info.FunctionCount();
    pBar.SetMin(0);
    // One more than the count keeps the range from being empty when there are no functions. With 5
    // functions the bar runs from 0 to 4 in a range of 0 to 6.
    pBar.SetMax(count + 1);
    pBar.SetVisible(true);
    std::vector<FunctionDescription> functions;
    for (long i = 0; i < count; ++i) {
        ShowProgress(i);
        functions.push_back(info.Function(i));
    }
    const InterfaceMembers members = ListMembers(functions, info.Properties());
    for (const methodEntry& entry : members.properties)
        lvMethodView.AddItem({}, entry.name, 0, kPropertyPicture).Tag = MemberTag(entry);
    for (const methodEntry& entry : members.methods)
        lvMethodView.AddItem({}, entry.name, 0, kMethodPicture).Tag = MemberTag(entry);
    pBar.SetVisible(false);
}

void frmObjectExplorer::ShowEnumeration(const InterfaceRecord& record)
{
    forms::Hourglass hourglass;
    lvMethodView.Clear();
    const TypeInformation* found = FindTypeInfo(record, kEnumerationKind);
    // The match by guid may have found another kind; the right list then stays empty.
    if (!found || found->TypeInfoKind() != kEnumerationKind)
        return;
    const TypeInformation info = *found;
    const long count = info.ElementCount();
    pBar.SetMin(0);
    pBar.SetMax(count + 1);
    pBar.SetVisible(true);
    lvMethodView.Sorted = true;
    std::vector<std::wstring> constants;
    for (long i = 0; i < count; ++i) {
        ShowProgress(i);
        const TypeInformation::Element element = info.Elements(i);
        // The low byte alone is compared, so flags in the higher bits do not hide a string: 0x4008
        // & 0xFF is 8.
        if (element.Kind == kConstantKind)
            constants.push_back(ConstantText(element.name, element.value, (element.type.code & 0xFF) == kStringCode));
    }
    // The list sorts itself as well, so it receives the texts already in its own order; equal
    // texts keep the order of the library.
    std::stable_sort(constants.begin(), constants.end(), ListOrder);
    for (const std::wstring& text : constants)
        lvMethodView.AddItem({}, text, 0, kConstantPicture);
    pBar.SetVisible(false);
}

void frmObjectExplorer::ShowHelp()
{
    const forms::ListItem* selected = lvInterfaceView.SelectedItem();
    if (!selected)
        return;
    const size_t number = RecordNumber(selected->Tag);
    if (number == 0 || number > records_.size())
        return;
    // File and context are taken from the same source, the record or the library, because a
    // context number has meaning only within its own help file.
    const InterfaceRecord& record = records_[number - 1];
    if (!record.helpFile.empty())
        IHelp().PresentTopic(record.helpFile, record.helpContext);
    else if (!libraryHelpFile_.empty())
        IHelp().PresentTopic(libraryHelpFile_, libraryHelpContext_);
    else
        forms::MsgBox(L"No help file is associated with this tyle library", forms::vbInformation);
}

}
