// The document manager's code windows and the file-open road.
#include "clsDocuments.h"

#include "FileHelpers.h"
#include "IdeSettings.h"
#include "frmMain.h"
#include "mdlCommonDialog.h"

#include "Application.h"
#include "Bstr.h"
#include "Settings.h"

namespace velkast::shell {

namespace {

// Keeps the list of code windows and sends each file name either to the main window, when it is a
// project file, or to a window in that list. The list owns its windows, and callers get plain
// pointers. A window that has unloaded stays in the list until a later GetDoc or UnloadAll sweeps
// it out, so the code tests Loaded() before using an entry. Settings pass through a table of known
// names before they reach the store.
frmMain* MainWindow()
{
    return dynamic_cast<frmMain*>(forms::MDIForm::Instance());
}

}

clsDocuments& Documents()
{
    static clsDocuments documents;
    return documents;
}

void clsDocuments::OpenExternalFile(const std::wstring& FileName)
{
    std::wstring name = FileName;
    if (name.empty()) {
        std::wstring filter = L"All files (*.*)|*.*";
        name = OpenDialog(MainWindow(), filter, L"Open a file", L"", L"", false);
        if (name.empty())
            return;
    }
    if (IsProjectFileName(name)) {
        if (frmMain* main = MainWindow())
            main->OpenProject(name);
        return;
    }
    GetDoc(name, true);
}

frmDocument* clsDocuments::FindLoaded(const std::wstring& FileName) const
{
    const std::wstring wanted = GetFullFileName(FileName);
    for (const auto& document : documents_) {
        // Both names go through GetFullFileName, so the match is on its results, not on the text
        // as given. Entries already unloaded are passed over, even if their file name matches.
        if (document->Loaded() && GetFullFileName(document->m_FileName) == wanted)
            return document.get();
    }
    return nullptr;
}

frmDocument* clsDocuments::GetDoc(const std::wstring& FileName, bool bVisible)
{
    if (frmDocument* open = FindLoaded(FileName)) {
        if (bVisible)
            open->Show();
        return open;
    }
    // Destroys the windows that have closed since the last sweep, so a pointer from an earlier
    // GetDoc must not be used once its window has unloaded.
    std::erase_if(documents_, [](const auto& document) { return !document->Loaded(); });
    auto document = std::make_unique<frmDocument>(FileName);
    document->Load();
    // A window that failed to load never enters the list; the unique_ptr destroys it on return.
    if (!document->Loaded())
        return nullptr;
    if (bVisible)
        document->Show();
    documents_.push_back(std::move(document));
    return documents_.back().get();
}

void clsDocuments::SaveAllFiles()
{
    for (const auto& document : documents_) {
        try {
            if (document->Loaded() && document->Dirty())
                document->SaveFile();
        } catch (...) {
            // One window that cannot save does not keep the others from it.
        }
    }
}

bool clsDocuments::UnloadAll()
{
    for (const auto& document : documents_) {
        if (document->Loaded())
            document->Unload();
    }
    // A window that is still loaded after Unload stays in the list, and that makes the result
    // false. The loop above has by then asked the remaining windows too.
    std::erase_if(documents_, [](const auto& document) { return !document->Loaded(); });
    return documents_.empty();
}

std::wstring clsDocuments::GetSettings(const std::wstring& SettingName) const
{
    const std::string name = com::AnsiFromWide(SettingName);
    const IdeSetting* setting = FindIdeSetting(name);
    // The lines below dereference setting, so RaiseNoSuchProperty must leave by throwing.
    if (!setting)
        RaiseNoSuchProperty(name);
    return forms::GetSetting(forms::App().Title, com::WideFromAnsi(setting->section),
                             com::WideFromAnsi(SettingKey(name)), com::WideFromAnsi(setting->defaultValue));
}

void clsDocuments::PutSettings(const std::wstring& SettingName, const std::wstring& Setting)
{
    const std::string name = com::AnsiFromWide(SettingName);
    const IdeSetting* setting = FindIdeSetting(name);
    if (!setting)
        RaiseNoSuchProperty(name);
    // The value is converted before anything is written, so one that is refused leaves the stored
    // setting as it was.
    const std::string stored = StoredSettingText(*setting, com::AnsiFromWide(Setting));
    forms::SaveSetting(forms::App().Title, com::WideFromAnsi(setting->section), com::WideFromAnsi(SettingKey(name)),
                       com::WideFromAnsi(stored));
}

void clsDocuments::SetStatusText(const std::wstring& StatusText, short)
{
    if (frmMain* main = MainWindow(); main && main->Loaded())
        main->sbStatusBar.SetSimpleText(StatusText);
}

}
