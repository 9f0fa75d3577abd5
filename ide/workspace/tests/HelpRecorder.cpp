// The help viewers' recorder and the test's own program folder.
#include "HelpRecorder.h"

#include "Application.h"

#include <htmlhelp.h>

#include <fstream>

namespace velkast::workspace {

namespace {

// Swaps the two viewer calls in the shared HelpEngines() for lambdas that log what they are given,
// so a test can look at the calls after they return, and builds the list of files and the program
// folder that help code reads. The recorder and the folder both change shared state in their
// constructors and put it back in their destructors. Each must therefore outlive the calls under
// test, and two of a kind must end in reverse order, since each puts back what it found.
std::string AnsiText(LPCTSTR text)
{
    return text ? std::string(reinterpret_cast<const char*>(text)) : std::string();
}

// Copies the fields out while the call is still running, because data is the address of a record
// that belongs to the caller. Commands other than these two leave the defaults alone: the 7 of an
// HH_HELP_CONTEXT is a number and must not be read as an address.
void ReadRecord(HelpRecorder::Call& call)
{
    if (call.command == HH_KEYWORD_LOOKUP) {
        const auto* link = reinterpret_cast<const HH_AKLINK*>(call.data);
        call.recordSize = link->cbStruct;
        call.text = AnsiText(link->pszKeywords);
        call.indexOnFail = link->fIndexOnFail;
        call.otherTextsEmpty = !link->fReserved && !link->pszUrl && !link->pszMsgText && !link->pszMsgTitle &&
                               !link->pszWindow;
    } else if (call.command == HH_DISPLAY_SEARCH) {
        const auto* query = reinterpret_cast<const HH_FTS_QUERY*>(call.data);
        call.recordSize = query->cbStruct;
        call.execute = query->fExecute;
        call.otherTextsEmpty = !query->fUniCodeStrings && !query->pszSearchQuery && !query->pszWindow &&
                               !query->iProximity && !query->fStemmedSearch && !query->fTitleOnly;
    }
}

}

HelpRecorder::HelpRecorder(HWND window) : window(window), saved_(HelpEngines())
{
    HelpEngines().HtmlHelpCall = [this](HWND owner, const std::string& file, UINT command, DWORD_PTR data) {
        Call call{false, owner, file, command, data};
        ReadRecord(call);
        calls.push_back(call);
        // Read at the time of the call, so a test can set window after the recorder is installed.
        // The bare name would mean the constructor's parameter.
        return this->window;
    };
    HelpEngines().WinHelpCall = [this](HWND owner, const std::string& file, UINT command, ULONG_PTR data) {
        Call call{true, owner, file, command, data};
        if (command == HELP_PARTIALKEY)
            call.text = reinterpret_cast<const char*>(data);
        calls.push_back(call);
        return TRUE;
    };
}

HelpRecorder::~HelpRecorder()
{
    HelpEngines() = saved_;
}

com::Variant HelpFileList(const std::vector<std::pair<std::wstring, std::wstring>>& rows)
{
    // Both dimensions count from 1, rows first. With no rows the loop puts nothing and the answer
    // is still an array, not an empty variant.
    SAFEARRAYBOUND bounds[2] = {{static_cast<ULONG>(rows.size()), 1}, {2, 1}};
    SAFEARRAY* array = SafeArrayCreate(VT_VARIANT, 2, bounds);
    for (LONG row = 1; row <= static_cast<LONG>(rows.size()); ++row) {
        for (LONG column = 1; column <= 2; ++column) {
            com::Variant value(column == 1 ? rows[row - 1].first : rows[row - 1].second);
            LONG at[] = {row, column};
            SafeArrayPutElement(array, at, const_cast<VARIANT*>(&value.Get()));
        }
    }
    com::Variant list;
    V_VT(list.Receive()) = VT_ARRAY | VT_VARIANT;
    V_ARRAY(const_cast<VARIANT*>(&list.Get())) = array;
    return list;
}

HelpMapFolder::HelpMapFolder(IdeHelpFile helpFile, const std::vector<std::pair<long, std::string>>& map)
    : savedPath_(forms::App().Path)
{
    wchar_t name[MAX_PATH];
    // With 0 as its number GetTempFileNameW also creates a file to reserve the name, which has to
    // go before a folder can take that name.
    GetTempFileNameW(std::filesystem::temp_directory_path().c_str(), L"hlp", 0, name);
    folder = name;
    std::filesystem::remove(folder);
    // Made even for NoMap, so that a test can still write the map with the profile functions,
    // which create a file but not its folders.
    std::filesystem::create_directories(folder / L"Galery" / L"iHelp");
    if (helpFile == IdeHelpFile::Present)
        std::ofstream(std::filesystem::path(Location())).put('\0');
    if (helpFile != IdeHelpFile::NoMap) {
        // Braces, because with parentheses this would declare a function.
        std::ofstream cfg{std::filesystem::path(MapFile())};
        cfg << "[Help File]\nLocation=" << std::filesystem::path(Location()).string() << "\n[Map]\n";
        for (const auto& [id, topic] : map)
            cfg << id << "=" << topic << "\n";
    }
    forms::App().Path = folder.wstring();
}

HelpMapFolder::~HelpMapFolder()
{
    forms::App().Path = savedPath_;
    std::error_code ignored;
    // The error code overload does not throw for a file still in use; an exception leaving a
    // destructor would end the test program.
    std::filesystem::remove_all(folder, ignored);
}

std::wstring HelpMapFolder::Location() const
{
    return (folder / L"VelkastHelp.chm").wstring();
}

std::wstring HelpMapFolder::MapFile() const
{
    return (folder / L"Galery" / L"iHelp" / L"VelkastHelp.cfg").wstring();
}

std::wstring HelpMapFolder::Read(const wchar_t* section, const wchar_t* key) const
{
    // A missing file, section or key gives an empty string, and a value is cut at 1023 characters.
    wchar_t value[1024] = {};
    GetPrivateProfileStringW(section, key, L"", value, 1024, MapFile().c_str());
    return value;
}

}
