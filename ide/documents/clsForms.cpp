// The designer window list and the designer settings.
#include "clsForms.h"

#include "FormSettings.h"
#include "OpenWindows.h"
#include "clsDocuments.h"
#include "frmDocForm.h"

#include "FileHelpers.h"
#include "IdeSettings.h"
#include "LateBound.h"
#include "VbNumbers.h"
#include "WindowHelpers.h"

#include "Application.h"
#include "Bstr.h"
#include "Hourglass.h"
#include "Procedure.h"
#include "Settings.h"

namespace velkast::documents {

namespace {

// Keeps the open form designer windows and carries the designer settings to them. GetForm returns
// a file's open window or makes, loads and owns a new one. Settings are read from the program's
// stored settings with defaults from a table, and ApplyDefaults pushes them onto the loaded
// designers' surfaces through late-bound calls. Work that runs over several windows catches errors
// for each one, so one failing designer does not hold up the rest.
constexpr wchar_t kModule[] = L"clsForms.cls";
constexpr wchar_t kSection[] = L"FormSetting";
constexpr short kBusyLevel = 16;

// Every loaded designer window, in the program's window order.
std::vector<frmDocForm*> LoadedFormWindows()
{
    return LoadedWindows(FormWindowOf);
}

}

clsForms& FormWindows()
{
    static clsForms list;
    return list;
}

frmDocForm* clsForms::FindDocument(const std::wstring& sFile)
{
    return FindWindowOfFile(sFile, FormWindowOf, [](const frmDocForm& w) { return w.FileName; });
}

frmDocForm* clsForms::GetForm(const std::wstring& FileName)
{
    if (frmDocForm* open = FindDocument(FileName))
        return open;
    // The creation's errors reach the caller.
    forms::Screen::SetMousePointer(forms::vbHourglass);
    Documents().SetStatusText(L"Loading form...", kBusyLevel);
    forms::DoEvents();
    // Windows closed earlier are destroyed only here, when a new one is about to be made. The list
    // holds owning pointers, so the addresses handed to callers stay valid when it grows or
    // shrinks around them.
    std::erase_if(windows_, [](const std::unique_ptr<frmDocForm>& window) { return !window->Loaded(); });
    windows_.push_back(std::make_unique<frmDocForm>());
    frmDocForm* w = windows_.back().get();
    // The sink is set before Load, so it is already in place while the window loads.
    w->fSinkObject = this;
    w->Load();
    if (!w->LoadForm(FileName)) {
        // A window whose file fails to load is unloaded, but its object stays in windows_ until
        // the next sweep above. The status text and mouse pointer are still reset, and the caller
        // gets null.
        w->Unload();
        w = nullptr;
    }
    Documents().SetStatusText(L"Ready");
    forms::Screen::SetMousePointer(forms::vbDefault);
    return w;
}

bool clsForms::UnloadAll()
{
    return shell::UnloadFormCollection(L"form");
}

void clsForms::SaveAllFiles()
{
    for (frmDocForm* w : LoadedFormWindows()) {
        try {
            if (shell::FlagOf(shell::GetMember(w->fc.Dispatch(), L"Dirty")))
                w->Save();
        } catch (...) {
            // Errors are ignored window by window.
        }
    }
}

// Reaches only the designers loaded at the time of the call; the value is not kept for windows
// opened later.
void clsForms::SetSelectedButton(short value)
{
    for (frmDocForm* w : LoadedFormWindows()) {
        try {
            shell::PutMember(w->fc.Dispatch(), L"UserPointer", com::Variant(value));
        } catch (...) {
            // Errors are ignored window by window.
        }
    }
}

// Draws nothing: it rereads the grid spacing into m_gridX and m_gridY, which ApplyDefaults then
// hands to the surfaces. The result is always true.
bool clsForms::DrawGrid()
{
    m_gridX = shell::ReadVbWholeNumber(com::AnsiFromWide(GetSettings(L"Width")));
    m_gridY = shell::ReadVbWholeNumber(com::AnsiFromWide(GetSettings(L"Height")));
    return true;
}

std::wstring clsForms::GetSettings(const std::wstring& SettingName) const
{
    // A name outside the table gives an empty string, not an error. A known name with no stored
    // value gives the table's default.
    const FormSetting* setting = FindFormSetting(com::AnsiFromWide(SettingName));
    if (!setting)
        return {};
    return forms::GetSetting(forms::App().Title, kSection, com::WideFromAnsi(setting->key),
                             com::WideFromAnsi(setting->defaultValue));
}

void clsForms::SaveSettings(const std::wstring& SettingName, const std::wstring& Setting)
{
    const FormSetting* setting = FindFormSetting(com::AnsiFromWide(SettingName));
    // An unknown name or a value that may not be stored is dropped without telling the caller.
    if (!setting || !IsStorableFormSetting(com::AnsiFromWide(Setting)))
        return;
    forms::SaveSetting(forms::App().Title, kSection, com::WideFromAnsi(setting->key), Setting);
}

void clsForms::ApplyDefaults()
{
    errors::Procedure proc(kModule, L"ApplyDefaults");
    long backColor = 0;
    bool backup = false;
    // The outcome of this step is not tested, so a value it fails to read stays 0 or false and the
    // work goes on. A failure in step 2 ends the method before any window is touched.
    proc.Step(1, [&] {
        backColor = BackColorFromSetting(com::AnsiFromWide(GetSettings(L"BackColor")));
        // Any number but zero turns backups on, so "1" and "-1" both do; text that is not a number
        // counts as 0.
        backup = shell::ReadVbNumber(com::AnsiFromWide(GetSettings(L"AutoBackup"))).value_or(0) != 0;
    });
    if (!proc.Step(2, [&] { DrawGrid(); }))
        return;
    for (frmDocForm* w : LoadedFormWindows()) {
        try {
            IDispatch* surface = w->fc.Dispatch();
            shell::PutMember(surface, L"GridSizeX", com::Variant(m_gridX));
            shell::PutMember(surface, L"GridSizeY", com::Variant(m_gridY));
            w->SetBackColor(backColor);
            shell::PutMember(surface, L"CreateBackup", com::Variant(backup));
            // Refresh comes last, once the new values are set. An error in an earlier call skips
            // the remaining ones for that window only.
            shell::CallMember(surface, L"Refresh");
        } catch (...) {
            // Errors are ignored window by window.
        }
    }
}

// The closed window's object is not removed here; GetForm drops it when it next makes a window.
void clsForms::When_Unload(const std::wstring&) {}

}
