// What tests of the help commands share: a recorder that takes the help
// viewers' calls in place of the system's viewers (keeping the command, the
// owner and what the record held), an add-in's list of help files, and a
// program folder of the test's own with the IDE's help map in it.
#pragma once

#include "HelpEngine.h"

#include "Variant.h"

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace velkast::workspace {

class HelpRecorder {
public:
    // HTML Help answers window (null: it opened none).
    explicit HelpRecorder(HWND window = nullptr);
    ~HelpRecorder();
    HelpRecorder(const HelpRecorder&) = delete;
    HelpRecorder& operator=(const HelpRecorder&) = delete;

    struct Call {
        bool winHelp = false;  // WinHelp, else HTML Help
        HWND owner = nullptr;
        std::string file;
        UINT command = 0;
        DWORD_PTR data = 0;     // the number, or the record's address while it lived
        int recordSize = 0;     // cbStruct of an HH_AKLINK or HH_FTS_QUERY
        std::string text;       // the keywords of an HH_AKLINK, WinHelp's key
        bool indexOnFail = false;
        bool execute = false;   // of an HH_FTS_QUERY
        bool otherTextsEmpty = true;
    };
    std::vector<Call> calls;
    HWND window;

private:
    HelpEngine saved_;
};

// An add-in's list of help files as it answers event 167: rows of
// (display name, help file).
com::Variant HelpFileList(const std::vector<std::pair<std::wstring, std::wstring>>& rows);

// The program folder is a new folder for the test's lifetime, holding
// Galery\iHelp\VelkastHelp.cfg with the map entries given and the location
// of VelkastHelp.chm in the folder: written there (an empty file), left
// missing, or no map at all.
enum class IdeHelpFile { NoMap, Missing, Present };

class HelpMapFolder {
public:
    explicit HelpMapFolder(IdeHelpFile helpFile, const std::vector<std::pair<long, std::string>>& map = {});
    ~HelpMapFolder();
    HelpMapFolder(const HelpMapFolder&) = delete;
    HelpMapFolder& operator=(const HelpMapFolder&) = delete;

    std::filesystem::path folder;
    // The map's Location: the folder's VelkastHelp.chm.
    std::wstring Location() const;
    std::wstring MapFile() const;
    // The map's value as the profile functions read it.
    std::wstring Read(const wchar_t* section, const wchar_t* key) const;

private:
    std::wstring savedPath_;
};

}
