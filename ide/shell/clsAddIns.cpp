// The add-in host: the list, loading and connecting, the current add-in and
// the look-ups by id, position and ProgID.
#include "clsAddIns.h"

#include "AddInEvents.h"
#include "AddInHelpList.h"
#include "AddInList.h"
#include "AddInProtocol.h"
#include "LateBound.h"
#include "MainWindowObject.h"
#include "StartUp.h"
#include "clsCodeToolbox.h"
#include "frmProjectEx.h"

#include "Application.h"
#include "Bstr.h"
#include "DispatchDriver.h"

#include <array>
#include <cstring>

namespace velkast::shell {

namespace {

// Creates the listed add-ins, talks to them through late-bound calls and keeps them in entries_,
// which the look-ups search. LoadAddIns empties the host, creates and connects the add-ins one by
// one, then collects their help rows and leaves none current; AddIn picks the current one later,
// on demand. RemoveAll is the common way out for a reload, UnloadAddins and the destructor. The
// current add-in itself is held outside the class, behind the shell-level CurrentAddIn and
// SetCurrentAddIn.
constexpr long kConnect = 250, kDisconnect = 251, kProjectClosed = 23, kHelpFiles = 167;
constexpr long kHelpPicture = 5;

// The lines "key=value" of the list file's section; none when there is no file.
std::vector<std::string> ListSection(const std::wstring& fileName)
{
    std::vector<char> buffer(32768);
    const DWORD length = GetPrivateProfileSectionA(kAddInListSection, buffer.data(),
                                                   static_cast<DWORD>(buffer.size()),
                                                   com::AnsiFromWide(fileName).c_str());
    std::vector<std::string> lines;
    // The section arrives as null-terminated strings with an empty one at the end, so the step is
    // the length plus one: "a=b" moves the pointer by 4.
    for (const char* line = buffer.data(); line < buffer.data() + length && *line; line += std::strlen(line) + 1)
        lines.emplace_back(line);
    return lines;
}

com::Variant NullVariant()
{
    com::Variant null;
    V_VT(null.Receive()) = VT_NULL;
    return null;
}

// A direct call of OnEvent whose failure is ignored.
com::Variant CallOnEvent(IDispatch* addIn, long eventId, std::array<com::Variant, 3> arguments)
{
    const com::Variant call[] = {com::Variant(eventId), arguments[0], arguments[1], arguments[2]};
    com::Variant answer;
    com::DispatchDriver(addIn).Invoke(L"OnEvent", DISPATCH_METHOD, call, &answer);
    return answer;
}

}

clsAddIns& AddIns()
{
    static clsAddIns host;
    return host;
}

clsAddIns::~clsAddIns()
{
    // Removing twice does no harm: after an earlier UnloadAddins the list is empty and just the
    // current add-in is cleared again.
    UnloadAddins();
}

std::wstring clsAddIns::ListFileName()
{
    return forms::App().Path + L"\\" + com::WideFromAnsi(kAddInListFile);
}

void clsAddIns::LoadAddIns(IDispatch* docs, IDispatch* prj)
{
    RemoveAll();
    const std::vector<std::string> progIds = ReadAddInList(ListSection(ListFileName()));
    // Blank ProgIDs get an entry too, which keeps entries_ and progIds in step. Blank and failed
    // entries have a null object, so code that calls an add-in has to test for it.
    entries_.resize(progIds.size());
    // Event 250 gets the three by reference, and what an add-in leaves in
    // them is what the following add-ins get.
    std::array<com::Variant, 4> connection{com::Variant(kConnect), com::Variant(docs), com::Variant(prj),
                                           com::Variant(MakeMainWindowObject().Get())};
    for (size_t n = 0; n < progIds.size(); ++n) {
        Entry& entry = entries_[n];
        if (progIds[n].empty())
            continue;
        const std::wstring progId = com::WideFromAnsi(progIds[n]);
        com::DispatchDriver created;
        if (FAILED(com::DispatchDriver::Create(progId.c_str(), created))) {
            forms::MsgBox(L"Add-in '" + progId + L"' can not be loaded!", forms::vbCritical);
            entry.id = -1;
            continue;
        }
        entry.object = com::ComPtr<IDispatch>(created.Object());
        com::Variant answer;
        // The event number also goes by reference, so it is set again in case the add-in before
        // changed it.
        connection[0] = com::Variant(kConnect);
        created.InvokeByReference(L"OnEvent", DISPATCH_METHOD, connection, &answer);
        // An add-in that fails to give its name or id stays in the list, with an empty name or the
        // id 0.
        if (SUCCEEDED(com::DispatchDriver(entry.object.Get()).Call(L"GetLongName", {}, &answer)))
            entry.name = TextOf(answer);
        if (SUCCEEDED(com::DispatchDriver(entry.object.Get()).Call(L"GetId", {}, &answer)))
            entry.id = LongOf(answer);
        entry.progId = progId;
    }
    FillHelpList();
    // Whatever happened while connecting, loading ends with no current add-in, so the next AddIn
    // call chooses by the open project.
    shell::SetCurrentAddIn(nullptr);
}

void clsAddIns::FillHelpList()
{
    frmProjectEx* workspace = frmProjectEx::Instance();
    for (Entry& entry : entries_) {
        if (!entry.object)
            continue;
        const std::vector<HelpFileRow> rows =
            ReadHelpFileList(CallOnEvent(entry.object.Get(), kHelpFiles, {NullVariant(), NullVariant(), NullVariant()}))
                .value_or(std::vector<HelpFileRow>{});
        // Without a workspace window the add-ins are still asked, but their rows are dropped. An
        // answer that holds no list counts as no rows.
        for (size_t i = 0; workspace && i < rows.size(); ++i) {
            forms::ListItem& item = workspace->liHelp.AddItem({}, rows[i].text, kHelpPicture, kHelpPicture);
            item.Tag = rows[i].helpFile;
            if (i == 0)
                item.SetSelected(true);
        }
    }
}

void clsAddIns::RemoveAll()
{
    // The current add-in is cleared first, so that it does not point to an object released below.
    shell::SetCurrentAddIn(nullptr);
    for (Entry& entry : entries_) {
        if (!entry.object)
            continue;
        // Each add-in hears that the project is closed while still connected; the disconnect event
        // follows, and the release comes last.
        CallOnEvent(entry.object.Get(), kProjectClosed, {L"", L"", L""});
        if (documents::clsCodeToolbox* snippets = CodeToolbox())
            snippets->CloseProject();
        CallOnEvent(entry.object.Get(), kDisconnect, {L"", L"", L""});
        entry.object = {};
    }
    entries_.clear();
}

void clsAddIns::UnloadAddins()
{
    RemoveAll();
}

IDispatch* clsAddIns::AddIn()
{
    if (!CurrentAddIn()) {
        frmProjectEx* workspace = frmProjectEx::Instance();
        // Without a workspace window the id looked for is 0. When no add-in matches, the result is
        // null and the next call searches again.
        SetCurrentAddIn(workspace ? workspace->ProjectId() : 0);
    }
    return CurrentAddIn();
}

void clsAddIns::SetCurrentAddIn(long projId)
{
    // The shell:: prefix is needed: without it the name would mean this member, which takes a
    // project id and not an add-in.
    shell::SetCurrentAddIn(nullptr);
    for (const Entry& entry : entries_) {
        com::Variant id;
        if (entry.object && SUCCEEDED(com::DispatchDriver(entry.object.Get()).Call(L"GetId", {}, &id)) &&
            LongOf(id) == projId) {
            shell::SetCurrentAddIn(entry.object.Get());
            return;
        }
    }
}

IDispatch* clsAddIns::GetAddinById(long id) const
{
    // This compares the ids stored at load time, unlike SetCurrentAddIn, which asks the add-ins
    // again. A match can still give null, as for a failed entry with its id of -1.
    for (const Entry& entry : entries_) {
        if (entry.id == id)
            return entry.object.Get();
    }
    return nullptr;
}

IDispatch* clsAddIns::GetAddinByIndex(long index) const
{
    // Positions count from 1, so index 1 is entries_[0]. A blank or failed entry within the range
    // gives null as well.
    return index >= 1 && index <= count() ? entries_[index - 1].object.Get() : nullptr;
}

std::wstring clsAddIns::GetAddinProgID(long index) const
{
    // The ProgID is stored only after a successful creation, so a failed entry gives an empty
    // string here.
    return index >= 1 && index <= count() ? entries_[index - 1].progId : std::wstring();
}

}
