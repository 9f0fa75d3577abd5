// The form save benchmark: a program, not a test. On a real design surface
// (DesignPad) it places 300 built-in controls with a handler on two events
// each, and times the builder's answer to a form save (SaveForm: reading the
// design by name, generating both blocks and writing them into a real
// CodeScan project's files through Scanrep) beside the surface's own Save of
// the same form file. It prints both figures and their ratio; the goal is a
// save of the class no more than five times the surface's own.
#include "clsSaveForm.h"
#include "FormDesignReader.h"
#include "FormClassWriter.h"

#include "clsEnumeratorObject.h"
#include "CodeScanProject.h"
#include "LibraryState.h"
#include "ScanrepFile.h"
#include "WindowsSystem.h"

#include "Bstr.h"
#include "ComApartment.h"
#include "ControlSite.h"
#include "DispatchDriver.h"
#include "Programs.h"

#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <vector>

namespace {

using velkast::com::DispatchDriver;
using velkast::com::Variant;

// Prepares one form and times saving it in two ways, printing the medians and their ratio. main
// registers the servers, writes a skeleton class to a temporary folder, adds its files to a new
// project and looks the class up before a control is placed. Both saves then work on the same live
// surface, so the ratio compares equal designs. Reading and writing are timed again on their own,
// which shows where a slow SaveForm spends its time. A failed setup step returns 1, while a ratio
// above the goal is only printed.
constexpr int kControls = 300;
constexpr int kRounds = 7;

// No code window is open: the blocks are written on disk.
class NoWindows : public cbuilder::DocumentManager {
public:
    std::unique_ptr<cbuilder::CodeWindow> GetOpenFile(const std::string&) override { return nullptr; }
    void ReleaseForm(const std::string&) override {}
    std::unique_ptr<cbuilder::Editor> GetFile_Saved(const std::string&) override { return nullptr; }
    void PresentHelpFile(std::int32_t, const std::string&) override {}
    void SetStatusText(const std::string&, std::int32_t) override {}
    void PresentToUser(const std::string&, std::int32_t) override {}
    void PrintOutput(const std::string&) override {}
    void ShowOutputWindow() override {}
    void ClearOutputWindow() override {}
    std::int64_t GetMainWindow() override { return 0; }
};

// Messages go to standard output and the call returns at once, so a timed round does not wait for
// someone to answer a box.
class SilentMessages : public cbuilder::UserMessages {
public:
    void Show(const std::string& text, cbuilder::MessageIcon) override { std::printf("message: %s\n", text.c_str()); }
    void ReportUnexpectedError(const std::string& module, const std::string& procedure, std::exception_ptr) override
    {
        std::printf("error in %s.%s\n", module.c_str(), procedure.c_str());
    }
};

// A value of another variant type gives a driver without an object instead of an error; main
// relies on this when it tests the result of FindClass.
DispatchDriver ObjectOf(const Variant& value)
{
    return DispatchDriver(V_VT(&value.Get()) == VT_DISPATCH ? V_DISPATCH(&value.Get()) : nullptr);
}

Variant Text(const std::string& text)
{
    // The wide string is a temporary that lives until the whole return expression is done, so the
    // view stays valid while the Variant is built from it.
    return Variant(std::wstring_view(velkast::com::WideFromAnsi(text)));
}

// The first two events of a control's property set.
std::vector<std::wstring> FirstTwoEvents(DispatchDriver& control)
{
    Variant count;
    control.Call(L"CountEvents", {}, &count);
    long events = 0;
    count.ToLong(events);
    auto enumerator = designpad::win::clsEnumeratorObject::Create();
    // The enumerator is told the number of events before the control gets it to fill.
    enumerator->Entries().StartPropertyEnumeration(static_cast<short>(events));
    control.Call(L"EnumEvents", {Variant(static_cast<IDispatch*>(enumerator.Get()))});
    std::vector<std::wstring> names;
    // Index 0 is passed over, and the loop ends early once two names are held. A control with
    // fewer events gives a shorter list, and PlaceControls then sets fewer handlers.
    for (long index = 1; index < enumerator->Entries().GetCount() && names.size() < 2; ++index)
        names.push_back(enumerator->Entries().GetName(index));
    return names;
}

void PlaceControls(DispatchDriver& surface)
{
    Variant controls;
    surface.Get(L"Controls", controls);
    const wchar_t* kinds[] = {L"Control!Button", L"Control!TextBox", L"Control!Label", L"Control!CheckBox"};
    for (int index = 0; index < kControls; ++index) {
        const std::wstring name = L"ctl" + std::to_wstring(index);
        // The controls form a grid of 20 columns: index 47 falls in column 7 of row 2, so left is
        // 280 and top is 60. At 36 by 24 in cells of 40 by 30 they do not overlap.
        const long left = (index % 20) * 40;
        const long top = (index / 20) * 30;
        Variant created;
        ObjectOf(controls).Call(L"CreateControl", {kinds[index % 4], name.c_str(), left, top, left + 36, top + 24},
                                &created);
        DispatchDriver control = ObjectOf(created);
        // The control's name is part of the handler's name, so the same event on two controls gets
        // two different handlers.
        for (const std::wstring& event : FirstTwoEvents(control))
            control.Call(L"SetEventText", {Variant(event), Variant(L"When_" + name + event)});
    }
}

void WriteFile(const std::string& name, const std::string& text)
{
    // Binary mode keeps the CR LF pairs as given; text mode on Windows would add a second CR. The
    // stream is a temporary, so the file is closed when the statement ends and can be read at
    // once.
    std::ofstream(name, std::ios::binary) << text;
}

// The median of the rounds' times in milliseconds.
double MedianMilliseconds(const std::function<void()>& work)
{
    std::vector<double> times;
    for (int round = 0; round < kRounds; ++round) {
        const auto start = std::chrono::steady_clock::now();
        work();
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(times.begin(), times.end());
    // With 7 rounds this is index 3, the fourth shortest time, so a single slow round, such as a
    // cold first one, does not move the figure much.
    return times[times.size() / 2];
}

} // namespace

int main()
{
    // Declared first so that it is destroyed last, after the drivers, the library and the site
    // below have let go of their COM objects.
    velkast::testing::ComApartment apartment;
    for (const wchar_t* server : {DESIGNPAD_OCX, CODESCAN_OCX, SCANREP_DLL})
        if (velkast::testing::RegisterServer(server) != 0) {
            std::printf("cannot register %ls\n", server);
            return 1;
        }
    const std::string folder =
        velkast::com::AnsiFromWide(velkast::testing::MakeTemporaryFolder(L"formsavebench")) + "\\";
    // Each skeleton file has one empty marker pair, Controls in the header and PreCreateWindow in
    // the source, for the two blocks of a save.
    WriteFile(folder + "Bench.h", "class CBenchForm : public VelkWindow\r\n{\r\npublic:\r\n\tCBenchForm();\r\n"
                                  "//[[ Controls\r\n//]]\r\n\r\nprotected:\r\n"
                                  "\tvirtual BOOL PreCreateWindow(LPCREATESTRUCT lpStruct);\r\n};\r\n");
    WriteFile(folder + "Bench.cpp", "BOOL CBenchForm::PreCreateWindow(LPCREATESTRUCT lpStruct)\r\n{\r\n"
                                    "//[[ PreCreateWindow\r\n//]]\r\n\treturn TRUE;\r\n}\r\n");

    DispatchDriver tree;
    if (FAILED(DispatchDriver::Create(L"CodeScan.TreeView", tree)))
        return 1;
    tree.Call(L"NewProject", {Text(folder + "bench.vkp"), Variant(0L), Variant(0L)});
    cbuilder::LibraryState library;
    library.os = std::make_unique<cbuilder::win::WindowsSystem>();
    library.messages = std::make_unique<SilentMessages>();
    library.documents = std::make_unique<NoWindows>();
    library.projectTree = std::make_unique<cbuilder::win::CodeScanProject>(tree.Object());
    library.file = cbuilder::win::ScanrepFile::Create();
    // Both files join the project before FindClass is called, since the class is looked up among
    // the project's files.
    library.projectTree->files().Add(folder + "Bench.cpp", cbuilder::FILETYPE_IMPLEMENTATION);
    library.projectTree->files().Add(folder + "Bench.h", cbuilder::FILETYPE_DEFINITION);
    std::printf("files %d %s\n", library.projectTree->files().Count(), folder.c_str());
    Variant files;
    tree.Get(L"files", files);
    Variant formClass;
    ObjectOf(files).Call(L"FindClass", {Text("CBenchForm"), Variant(short{2})}, &formClass);
    if (!ObjectOf(formClass).Object()) {
        std::printf("the project has no class CBenchForm\n");
        return 1;
    }

    HWND host = CreateWindowExW(0, L"STATIC", L"form designer", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, 0, 0, 900, 700,
                                nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    auto site = velkast::activex::ControlSite::Make<velkast::activex::ControlSite>();
    // The control must exist before it can be activated; the || keeps that order and skips
    // Activate when creation failed.
    if (FAILED(site->CreateControl(L"DESIGNPAD.DesignPadCtrl.1")) || FAILED(site->Activate(host, RECT{0, 0, 880, 680})))
        return 1;
    DispatchDriver surface(site->Dispatch());
    PlaceControls(surface);

    cbuilder::codegen::clsSaveForm service(library);
    const double surfaceSave = MedianMilliseconds([&] { surface.Call(L"Save", {Text(folder + "bench.form")}); });
    // Nothing resets Bench.h and Bench.cpp between rounds, so rounds after the first work on files
    // that an earlier round has already saved into.
    const double formSave =
        MedianMilliseconds([&] { service.SaveForm(ObjectOf(formClass).Object(), surface.Object()); });
    const double readOnly = MedianMilliseconds([&] { cbuilder::codegen::ReadFormDesign(surface.Object(), "CBenchForm"); });
    // Read once outside the timed work, so that the write figure holds no reading time.
    const auto design = cbuilder::codegen::ReadFormDesign(surface.Object(), "CBenchForm");
    const double writeOnly = MedianMilliseconds([&] { velkast::codegen::FormClassWriter(library).SaveForm(design); });
    std::printf("read %.1f write %.1f\n", readOnly, writeOnly);
    std::printf("form of %d controls with two handlers each, median of %d rounds\n", kControls, kRounds);
    std::printf("surface Save (the form file):           %8.1f ms\n", surfaceSave);
    std::printf("SaveForm (read, generate, both blocks): %8.1f ms\n", formSave);
    std::printf("ratio: %.2f (goal: no more than 5)\n", formSave / surfaceSave);

    // The driver gives up its reference before the site closes the control, and the host window
    // goes last because the control was activated inside it.
    surface = {};
    site->Close();
    DestroyWindow(host);
    return 0;
}
