// "&Finish": the generated files written from what the steps collected,
// added to the project and announced to every add-in.
#include "frmTabulo.h"

#include "EngineTemplates.h"
#include "GeneratedFileWriter.h"
#include "Procedure.h"
#include "StoreDatabase.h"
#include "TextCompare.h"

#include "DispatchDriver.h"
#include "LegalCppName.h"

namespace tabulo {

namespace forms = velkast::forms;
namespace com = velkast::com;

namespace {

// The add-in event that tells a file was added to the project.
constexpr long kFileAddedEvent = 16;

// The width of a text in the window's font, in pixels.
double TextWidthIn(HWND window, const std::wstring& text)
{
    // A fresh DC holds the system font, so the window's own must be selected for the widths to
    // match, and the old one put back before the release.
    HDC dc = GetDC(window);
    const HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(window, WM_GETFONT, 0, 0)));
    SIZE size{};
    GetTextExtentPoint32W(dc, text.c_str(), int(text.size()), &size);
    SelectObject(dc, old);
    ReleaseDC(window, dc);
    return double(size.cx);
}

std::wstring TextOf(const com::Variant& value)
{
    // Converts into a VARIANT of its own, leaving value untouched. A failed conversion and a null
    // BSTR both give empty text.
    VARIANT text;
    VariantInit(&text);
    std::wstring result;
    if (SUCCEEDED(VariantChangeType(&text, const_cast<VARIANT*>(&value.Get()), 0, VT_BSTR)) && V_BSTR(&text))
        result = V_BSTR(&text);
    VariantClear(&text);
    return result;
}

IDispatch* ObjectOf(const com::Variant& value)
{
    // The pointer is borrowed, with no AddRef, and is good while value keeps the object. Other
    // types, VT_UNKNOWN included, give null.
    const VARIANT& object = value.Get();
    return V_VT(&object) == VT_DISPATCH ? V_DISPATCH(&object) : nullptr;
}

} // namespace

GenerationInput frmTabulo::GenerationChoices() const
{
    const StepChoices choices = Choices();
    GenerationInput input;
    input.make = choices.make;
    input.layout = choices.layout;
    input.objName = txtName.Text();
    input.recordSource = cboRecordset.ListIndex() >= 0 ? cboRecordset.List(cboRecordset.ListIndex()) : L"";
    input.definitionFile = FilePartOf(txtDefinition.Text());
    // One unchecked row turns the flag off for good. The states come from lstFields, whose rows
    // must run parallel to fields_.
    for (size_t row = 0; row < fields_.size(); ++row)
        input.allFieldsChecked = input.allFieldsChecked && lstFields.Checked(long(row));
    input.members = members_;
    input.combos = combos_.Items();
    return input;
}

std::optional<RecordsetField> frmTabulo::RecordsetFieldOf(const std::wstring& recordSource, const std::wstring& name)
{
    try {
        if (!database_)
            return std::nullopt;
        // Opened anew for each name asked; the local pointer keeps the recordset alive while its
        // fields are walked. Names are compared without regard to case.
        const std::unique_ptr<dao::Recordset> recordset = database_->OpenRecordset(recordSource);
        for (const dao::Field& field : recordset->Fields())
            if (EqualNoCase(field.Name, name))
                return RecordsetField{field.Type, field.Attributes, field.AllowZeroLength};
        return std::nullopt;
    } catch (const dao::DaoError& error) {
        throw EngineFailure(error.Description());
    }
}

void frmTabulo::Finish()
{
    const GenerationInput input = GenerationChoices();
    // Both tests come before any writing, so a refusal leaves the window open with its entries.
    if (!velkast::codegen::IsLegalCppName(input.objName)) {
        WizardBox(L"Enter correct class name!");
        return;
    }
    if (const std::optional<std::wstring> problem = GenerationProblem(input)) {
        WizardBox(*problem);
        return;
    }
    // Takes the place of templates_ when that is null, and is declared first so that it outlives
    // lookup.
    dao::StoreDatabase noTemplates{TemplateStore{}};
    dao::EngineTemplates lookup(templates_ ? *templates_ : noTemplates);
    const Templates templates(lookup, optWrapper[0].Value());
    // Labels are measured in this window's font, one reason why Unload has to come last.
    const FormLayoutMetrics metrics{RowsPerColumn(GetSystemMetrics(SM_CYSCREEN)),
                                    [this](const std::wstring& text) { return TextWidthIn(hWnd(), text); }};
    const FieldLookup fields = [&](const std::wstring& name) { return RecordsetFieldOf(input.recordSource, name); };
    const std::vector<GeneratedFile> files = FilesToWrite(
        input, {txtImplementation.Text(), txtDefinition.Text()}, templates, metrics, fields, WizardBox);

    velkast::errors::Procedure proc(L"frmTabulo", L"Finish");
    int step = 1;
    for (const GeneratedFile& file : files) {
        // Steps count with the files, the second file being step 2. A failure ends the work here:
        // files written before it stay, and the window remains open.
        if (!proc.Step(step++, [&] { WriteGeneratedFile(file); }))
            return;
        if (file.kind != kNotAdded)
            AddToProject(file.path, file.kind);
    }
    Unload();
}

void frmTabulo::AddToProject(const std::wstring& fileName, long kind)
{
    if (!project_)
        return;
    com::DispatchDriver project(project_.Get());
    std::wstring path = fileName;
    // A bare name gets the project's folder in front; one with a backslash is taken as it is.
    if (path.find(L'\\') == std::wstring::npos) {
        com::Variant projectFile;
        if (SUCCEEDED(project.Get(L"FileName", projectFile)))
            path = FolderOf(TextOf(projectFile)) + path;
    }
    com::Variant files, added;
    if (FAILED(project.Get(L"files", files)) || !ObjectOf(files))
        return;
    // The kind goes to Add as a short, to OnEvent below as a long. If Add fails or hands back no
    // object, nothing is announced or saved.
    if (FAILED(com::DispatchDriver(ObjectOf(files)).Call(L"Add", {com::Variant(path), com::Variant(short(kind))}, &added)) ||
        !ObjectOf(added) || !documents_)
        return;
    com::DispatchDriver documents(documents_.Get());
    com::Variant count;
    if (SUCCEEDED(documents.Get(L"AddInCount", count))) {
        VARIANT number;
        VariantInit(&number);
        // A count that cannot be converted gives 0 and so no announcements.
        const long addIns =
            SUCCEEDED(VariantChangeType(&number, const_cast<VARIANT*>(&count.Get()), 0, VT_I4)) ? V_I4(&number) : 0;
        for (long i = 1; i <= addIns; ++i) {
            com::Variant addIn;
            // AddIn counts from 1. An add-in that cannot be fetched is skipped, and the result of
            // OnEvent is ignored, so a failure answered by one does not keep the event from the
            // rest. The event carries fileName as the caller gave it, not the completed path.
            if (SUCCEEDED(documents.Get(L"AddIn", addIn, {com::Variant(i)})) && ObjectOf(addIn))
                com::DispatchDriver(ObjectOf(addIn))
                    .Call(L"OnEvent", {com::Variant(kFileAddedEvent), com::Variant(fileName), com::Variant(kind),
                                       com::Variant(L"")});
        }
    }
    project.Call(L"Save");
}

} // namespace tabulo
