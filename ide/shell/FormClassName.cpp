// Finding and keeping the class of a designed form.
#include "FormClassName.h"

#include "DesignSurface.h"
#include "ProjectModel.h"
#include "frmDocForm.h"
#include "frmSelectClass.h"

#include "LateBound.h"
#include "PathHelpers.h"

#include "Application.h"
#include "Bstr.h"
#include "MDIForm.h"
#include "Screen.h"

namespace velkast::shell {

namespace {

constexpr wchar_t kClassProperty[] = L"___CClass";

bool ProjectHasClass(const std::wstring& name)
{
    return !name.empty() && documents::FindProjectClass(name, documents::kImplementationFiles);
}

void StoreClassName(documents::PropertySet& form, const std::wstring& name)
{
    form.AddUserProperty(kClassProperty, name);
    form.SetPropertyVisible(kClassProperty, true);
    form.SetPropertyValue(kClassProperty, name, false);
}

// The base name of the file of the designer window that hosts the surface;
// raises when no designer window hosts it.
std::wstring HostFileBaseName(IDispatch* fc)
{
    for (forms::Form* form : forms::Forms()) {
        if (documents::frmDocForm* designer = documents::FormWindowOf(form); designer && designer->fc.Dispatch() == fc)
            return com::WideFromAnsi(ExtractFilename(com::AnsiFromWide(designer->FileName), true));
    }
    throw std::runtime_error("no designer window hosts the surface");
}

// Asks whether to pick the class by hand and, on Yes, lets the user choose
// it among the classes of the project's header files; a chosen class is
// stored. "" when none was chosen.
std::wstring AskForClass(documents::PropertySet& form, const std::wstring& name)
{
    const forms::MousePointerConstants pointer = forms::Screen::MousePointer();
    forms::Screen::SetMousePointer(forms::vbDefault);
    std::wstring chosen;
    if (forms::MsgBox(L"Can not find class where form '" + name + L"' is defined!\r\nDo you want to select it manually?",
                      forms::vbYesNo | forms::vbCritical, forms::App().Title) == forms::vbYes) {
        workspace::frmSelectClass picker;
        picker.InitDialog();
        picker.Show(true, forms::MDIForm::Instance());
        chosen = picker.result;
        if (!chosen.empty())
            StoreClassName(form, chosen);
    }
    forms::Screen::SetMousePointer(pointer);
    return chosen;
}
}

std::wstring GetFormClassName(IDispatch* fc)
{
    documents::PropertySet form = documents::DesignSurface(fc).Properties();
    const std::wstring stored = form.GetPropertyValue(kClassProperty);
    if (ProjectHasClass(stored))
        return stored;
    const std::wstring formName = form.GetName();
    if (ProjectHasClass(formName)) {
        StoreClassName(form, formName);
        return formName;
    }
    std::wstring fileName;
    bool failed = false;
    try {
        fileName = HostFileBaseName(fc);
        if (ProjectHasClass(fileName)) {
            StoreClassName(form, fileName);
            return fileName;
        }
    } catch (...) {
        // This lookup ignores errors.
        failed = true;
    }
    return AskForClass(form, failed ? formName : fileName);
}

}
