// The add-in host: it reads the add-in list file, creates each listed add-in
// by its ProgID, connects it (event 250) and collects its help files (event
// 167); it knows the current add-in (the one that builds the open project)
// and finds add-ins by id, position and ProgID; it disconnects and releases
// them all at shut-down or before a reload. It also carries out File > New.
#pragma once

#include "ComPtr.h"

#include <oaidl.h>

#include <string>
#include <vector>

namespace velkast::shell {

class clsAddIns {
public:
    clsAddIns() = default;
    clsAddIns(const clsAddIns&) = delete;
    clsAddIns& operator=(const clsAddIns&) = delete;
    ~clsAddIns();

    // Removes every add-in, then creates and connects those of the list file,
    // handing each the document manager docs and the class-tree control prj.
    void LoadAddIns(IDispatch* docs, IDispatch* prj);
    void UnloadAddins();

    // Entries of the list, the empty and failed ones included.
    short count() const { return static_cast<short>(entries_.size()); }
    // The current add-in; when none is set, first the one whose id is the
    // open project's.
    IDispatch* AddIn();
    // Makes current the first add-in whose GetId (asked anew) is projId;
    // none when no add-in answers it.
    void SetCurrentAddIn(long projId);
    IDispatch* GetAddinById(long id) const;
    // Null outside 1..count.
    IDispatch* GetAddinByIndex(long index) const;
    std::wstring GetAddinProgID(long index) const;

    // File > New: the New dialog, then a project made by the chosen add-in
    // (event 1) or a new file of the chosen kind.
    void NewProject();
    // Makes an empty file (the name completed with defExt when it has no
    // extension, FileName changed to it) and, with addToPrj, adds it to the
    // project, saves the project, tells the current add-in (event 16) and
    // opens it. An existing file is kept as it is, never emptied.
    void CreateGenericFile(std::wstring& FileName, int FileType, const std::wstring& defExt, bool addToPrj);
    // The same for an empty form, which with addToPrj opens in its designer.
    void CreateEmptyFormFile(const std::wstring& FileName, int FileType, const std::wstring& defExt, bool addToPrj);
    // Opens the new project's first form in its designer.
    void OpenFirstForm();

    // The list file "VelkAdds.ini" of the program folder.
    static std::wstring ListFileName();

private:
    struct Entry {
        com::ComPtr<IDispatch> object;
        std::wstring name;
        long id = 0;
        std::wstring progId;
    };

    void RemoveAll();
    // The project page's end: event 1 to the add-in with the chosen id,
    // then the new project's caption, snippets and first form.
    void NewProjectBy(long tag, const std::wstring& location, const std::wstring& projectName);
    // Each add-in's rows of event 167 into the workspace window's help list.
    void FillHelpList();

    std::vector<Entry> entries_;
};

// The IDE's one add-in host.
clsAddIns& AddIns();

}
