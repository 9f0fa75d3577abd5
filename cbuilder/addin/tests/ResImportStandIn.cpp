// ResImportStandIn.dll: "ResImport.UImport" as the builder's tests register
// it in place of the import tool. It takes Project and Builder by reference;
// Show writes "uimport.log" into the project's folder (the project file's
// name, then the builder's answer) after telling the builder, as the tool
// does, of a declaration file it added (event 16 with "imported.h", 2).
#include "TestServerEntryPoints.h"

#include "Bstr.h"
#include "ComPtr.h"
#include "DispatchDriver.h"
#include "LateBoundObject.h"
#include "Module.h"
#include "ResImportStandIn.h"

#include <cwchar>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

using velkast::com::DispatchDriver;
using velkast::com::Variant;

// GetIDsOfNames hands these numbers out and Invoke takes them back: Project is 1, Builder 2, Show
// 3.
enum Member : DISPID { kProject = 1, kBuilder, kShow };

std::wstring TextOf(const Variant& value)
{
    std::wstring text;
    value.ToText(text);
    return text;
}

class UImport final : public velkast::com::LateBoundObject {
public:
    // The module stays locked for the object's lifetime; the destructor undoes exactly this lock.
    UImport() { velkast::com::LockModule(); }

    STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID, DISPID* ids) override
    {
        const struct { const wchar_t* name; DISPID id; } members[] = {
            {L"Project", kProject}, {L"Builder", kBuilder}, {L"Show", kShow}};
        // Only a request for a single name is answered, whatever its case: "show" gives 3. A
        // request that also names arguments ends as unknown.
        ids[0] = DISPID_UNKNOWN;
        for (const auto& member : members) {
            if (count == 1 && _wcsicmp(names[0], member.name) == 0)
                ids[0] = member.id;
        }
        return ids[0] == DISPID_UNKNOWN ? DISP_E_UNKNOWNNAME : S_OK;
    }

    STDMETHODIMP Invoke(DISPID id, REFIID, LCID, WORD flags, DISPPARAMS* parameters, VARIANT*, EXCEPINFO*,
                        UINT*) override
    {
        if (id == kShow)
            return Show();
        // Both properties accept nothing but a put by reference with one plain object argument.
        // Show has already been answered above, without a look at flags or arguments.
        if ((id != kProject && id != kBuilder) || flags != DISPATCH_PROPERTYPUTREF || parameters->cArgs != 1 ||
            V_VT(&parameters->rgvarg[0]) != VT_DISPATCH)
            return DISP_E_MEMBERNOTFOUND;
        (id == kProject ? project_ : builder_) = DispatchDriver(V_DISPATCH(&parameters->rgvarg[0]));
        return S_OK;
    }

private:
    ~UImport() override { velkast::com::UnlockModule(); }

    // Without both objects and a readable FileName, Show fails before any log is written. After
    // that it returns S_OK, and a failed OnEvent appears only as "failed" in the log.
    HRESULT Show()
    {
        Variant projectFile;
        if (!project_.Object() || !builder_.Object() || FAILED(project_.Get(L"FileName", projectFile)))
            return E_FAIL;
        const std::wstring file = TextOf(projectFile);
        // For "C:\work\app.prj" the last backslash is at 7, so 8 characters remain: "C:\work\".
        // Without a backslash, npos + 1 wraps to 0 and the folder is empty, leaving both file
        // names relative.
        const std::wstring folder = file.substr(0, file.rfind(L'\\') + 1);
        Variant answer;
        // Only the path of imported.h is passed on; Show does not create that file.
        Variant arguments[] = {Variant(16L), Variant(folder + L"imported.h"), Variant(2L), Variant(L"")};
        const HRESULT told = builder_.InvokeByReference(L"OnEvent", DISPATCH_METHOD, arguments, &answer);
        // Opening replaces the log of an earlier Show, and binary mode keeps each line end a
        // single "\n".
        std::ofstream log(std::filesystem::path(folder + L"uimport.log"), std::ios::binary);
        log << "Project " << velkast::com::AnsiFromWide(file) << "\n"
            << "OnEvent " << (SUCCEEDED(told) ? velkast::com::AnsiFromWide(TextOf(answer)) : "failed") << "\n";
        return S_OK;
    }

    DispatchDriver project_;
    DispatchDriver builder_;
};

HRESULT Create(REFIID riid, void** object)
{
    // made holds the object only during this call; the caller's reference comes from
    // QueryInterface, whose failure code is passed on.
    velkast::com::ComPtr<UImport> made(new UImport());
    return made->QueryInterface(riid, object);
}

} // namespace

std::span<const velkast::com::ServerClass> TestServerClasses()
{
    // The returned span does not own the array, so the array must be static to outlive the call.
    static const velkast::com::ServerClass classes[] = {
        {Create,
         {.clsid = &CLSID_UImport,
          .progIdStem = L"ResImport.UImport",
          .description = L"ResImport.UImport",
          .clsidUnderVersionIndependentProgId = true,
          .typeLib = &LIBID_ResImportStandIn}}};
    return classes;
}
