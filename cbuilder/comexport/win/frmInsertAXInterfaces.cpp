// The interface choice of a wrapper import.
//
// Names from the type library never go into a query: a quote inside one
// would change what the query selects (and an apostrophe in an XSL-pattern
// literal takes msxml3 down). The queries name elements only, and the names
// are compared here.
#include "frmInsertAXInterfaces.h"

#include "HelpContexts.h"
#include "InsertClassNames.h"
#include "SortOrderTag.h"

#include "DialogHandler.h"
#include "UtilsEditor.h"

#include "Application.h"
#include "FormPlacement.h"
#include "Screen.h"

#include <cstdlib>

namespace cbuilder::comexport {

namespace {

using codegen::XmlNode;

constexpr long SourceInterfaceFlag = 2;
constexpr long TopLevel = 9999;

std::vector<XmlNode> TypeInfosOfKind(const XmlNode& typeLibrary, const wchar_t* kind)
{
    std::vector<XmlNode> found;
    for (const XmlNode& typeInfo : typeLibrary.Select(L"TYPEINFO"))
        if (typeInfo.ChildText(L"TYPE") == kind)
            found.push_back(typeInfo);
    return found;
}

XmlNode DispinterfaceNamed(const XmlNode& typeLibrary, const std::wstring& name)
{
    for (const XmlNode& typeInfo : TypeInfosOfKind(typeLibrary, L"DISPINTERFACE"))
        if (typeInfo.ChildText(L"NAME") == name)
            return typeInfo;
    return {};
}

// The dispinterface whose vtable interface has that name.
XmlNode DispinterfaceImplementing(const XmlNode& typeLibrary, const std::wstring& interfaceName)
{
    for (const XmlNode& typeInfo : TypeInfosOfKind(typeLibrary, L"DISPINTERFACE"))
        for (const XmlNode& implemented : typeInfo.Select(L"IMPLEMENTED_INTERFACE"))
            if (implemented.ChildText(L"NAME") == interfaceName)
                return typeInfo;
    return {};
}

// The first coclass's entry for the dispinterface of that name, and the coclass.
std::pair<XmlNode, XmlNode> CoclassEntryOf(const XmlNode& typeLibrary, const std::wstring& name)
{
    for (const XmlNode& coclass : TypeInfosOfKind(typeLibrary, L"COCLASS"))
        for (const XmlNode& entry : coclass.Select(L"DISPINTERFACE"))
            if (entry.ChildText(L"NAME") == name)
                return {coclass, entry};
    return {};
}

bool IsSourceEntry(const XmlNode& entry)
{
    if (!entry || !entry.HasChild(L"IMPLFLAGS"))
        return false;
    return (std::wcstol(entry.ChildText(L"IMPLFLAGS").c_str(), nullptr, 10) & SourceInterfaceFlag) != 0;
}

// The mouse pointer of the caller, given back when the choice ends.
class DefaultPointer {
public:
    DefaultPointer() : saved_(velkast::forms::Screen::MousePointer())
    {
        velkast::forms::Screen::SetMousePointer(velkast::forms::vbDefault);
    }
    ~DefaultPointer() { velkast::forms::Screen::SetMousePointer(saved_); }
    DefaultPointer(const DefaultPointer&) = delete;
    DefaultPointer& operator=(const DefaultPointer&) = delete;

private:
    velkast::forms::MousePointerConstants saved_;
};

} // namespace

frmInsertAXInterfaces::frmInsertAXInterfaces(LibraryState& library)
    : Form(L"frmInsertAXInterfaces",
           velkast::forms::FormDesign{L"Interfaces to insert", 0, 0, 4920, 4200, velkast::forms::vbFixedDialog, false,
                                      velkast::forms::vbTwips, false}),
      library_(library)
{
    HelpContextID = ClassWizHelpContext;
    cmdOK.Default = true;
    cmdCancel.Cancel = true;
    cmdOK.Click = [this] { cmdOK_Click(); };
    cmdCancel.Click = [this] { cmdCancel_Click(); };
    cmdHelp.Click = [this] { cmdHelp_Click(); };
}

std::vector<velkast::forms::ControlLayout> frmInsertAXInterfaces::Layout()
{
    return {{&lblInterfaces, L"lblInterfaces", L"&Interfaces of the type library:", 120, 120, 4575, 255},
            {&lstInterfaces, L"lstInterfaces", L"", 120, 420, 3255, 3135},
            {&cmdOK, L"cmdOK", L"OK", 3480, 420, 1215, 375},
            {&cmdCancel, L"cmdCancel", L"Cancel", 3480, 900, 1215, 375},
            {&cmdHelp, L"cmdHelp", L"&Help", 3480, 1380, 1215, 375}};
}

bool frmInsertAXInterfaces::ManageActiveX_XMLFile(const std::string& xmlFile)
{
    Load();
    velkast::forms::CentreOnScreen(*this);
    ok_ = false;
    lstInterfaces.Clear();
    const std::wstring path = win::Wide(xmlFile);
    if (const auto error = document_.Load(path)) {
        library_.ShowMessage("Can not read the type library's XML " + xmlFile + ": " + win::Ansi(error->reason));
        return false;
    }
    bool changed;
    {
        DefaultPointer pointer;
        changed = ListInterfaces();
        for (const XmlNode& typeInfo : TypeInfosOfKind(document_.Root(), L"DISPINTERFACE"))
            changed = MakeInterfaceTree__(typeInfo, TopLevel) || changed;
        Show(true);
        if (ok_)
            changed = RemoveUncheckedInterfaces() || changed;
        if (ok_ && !WrapperNamesAreLegal())
            ok_ = false;
        if (ok_)
            changed = NumberIllegalParameterNames() || changed;
        if (changed)
            document_.Save(path);
        // A copy of the last import for whoever wonders what the style sheets
        // saw; a program folder that cannot be written keeps none.
        document_.Save(win::Wide(library_.builderFolder + "\\lastTLIB_Copy.xml"));
    }
    velkast::forms::DoEvents();
    return ok_;
}

// Event interfaces are not wrapped: they leave the document, every other
// dispinterface is offered, checked.
bool frmInsertAXInterfaces::ListInterfaces()
{
    const XmlNode typeLibrary = document_.Root();
    bool changed = false;
    for (const XmlNode& typeInfo : TypeInfosOfKind(typeLibrary, L"DISPINTERFACE")) {
        const std::wstring name = typeInfo.ChildText(L"NAME");
        const auto [coclass, entry] = CoclassEntryOf(typeLibrary, name);
        if (IsSourceEntry(entry)) {
            coclass.RemoveChild(entry);
            typeLibrary.RemoveChild(typeInfo);
            changed = true;
            continue;
        }
        lstInterfaces.SetChecked(lstInterfaces.AddItem(name), true);
    }
    return changed;
}

bool frmInsertAXInterfaces::MakeInterfaceTree__(const XmlNode& typeInfo, long level)
{
    if (!typeInfo || level <= 0)
        return false;
    bool changed = false;
    const bool hasOrder = typeInfo.HasChild(L"ISORT_ORDER");
    const std::string current = hasOrder ? win::Ansi(typeInfo.ChildText(L"ISORT_ORDER")) : std::string();
    if (const std::optional<std::string> update =
            SortOrderUpdate(hasOrder ? std::optional<std::string_view>(current) : std::nullopt, level)) {
        XmlNode order = hasOrder ? typeInfo.SelectSingle(L"ISORT_ORDER")
                                 : typeInfo.AppendChild(document_.CreateElement(L"ISORT_ORDER"));
        order.SetText(win::Wide(*update));
        changed = true;
    }
    const XmlNode implemented = typeInfo.SelectSingle(L"IMPLEMENTED_INTERFACE");
    if (!implemented)
        return changed;
    const std::wstring base = implemented.ChildText(L"BASED_ON");
    if (base.empty() || base == L"IDispatch" || base == L"IUnknown")
        return changed;
    return MakeInterfaceTree__(DispinterfaceImplementing(document_.Root(), base), level - 1) || changed;
}

bool frmInsertAXInterfaces::RemoveUncheckedInterfaces()
{
    bool changed = false;
    const XmlNode typeLibrary = document_.Root();
    for (long row = 0; row < lstInterfaces.ListCount(); ++row) {
        if (lstInterfaces.Checked(row))
            continue;
        if (const XmlNode typeInfo = DispinterfaceNamed(typeLibrary, lstInterfaces.List(row))) {
            typeLibrary.RemoveChild(typeInfo);
            changed = true;
        }
    }
    return changed;
}

// The style sheets write the names of the dispinterfaces left, and of their
// members, into C++: one that is no legal C++ name ends the import, naming
// it.
bool frmInsertAXInterfaces::WrapperNamesAreLegal()
{
    for (const XmlNode& typeInfo : TypeInfosOfKind(document_.Root(), L"DISPINTERFACE")) {
        std::vector<std::wstring> names{typeInfo.ChildText(L"NAME")};
        for (const wchar_t* member : {L"FUNCTION", L"VARIABLE"})
            for (const XmlNode& node : typeInfo.Select(member))
                names.push_back(node.ChildText(L"NAME"));
        for (const std::wstring& name : names)
            if (!IsLegalClassName(win::Ansi(name))) {
                library_.ShowMessage("The type library's name '" + win::Ansi(name) +
                                     "' is no legal C++ name: no wrapper can be written for it.");
                return false;
            }
    }
    return true;
}

// A parameter name is the wrapper's own: one that is no legal C++ name is
// written numbered by its place.
bool frmInsertAXInterfaces::NumberIllegalParameterNames()
{
    bool changed = false;
    for (const XmlNode& typeInfo : TypeInfosOfKind(document_.Root(), L"DISPINTERFACE"))
        for (const XmlNode& function : typeInfo.Select(L"FUNCTION")) {
            const std::vector<XmlNode> parameters = function.Select(L"PARAM");
            for (std::size_t index = 0; index < parameters.size(); ++index)
                if (!IsLegalClassName(win::Ansi(parameters[index].Attribute(L"NAME")))) {
                    parameters[index].SetAttribute(L"NAME", L"Param" + std::to_wstring(index + 1));
                    changed = true;
                }
        }
    return changed;
}

void frmInsertAXInterfaces::cmdOK_Click()
{
    ok_ = true;
    Hide();
}

void frmInsertAXInterfaces::cmdCancel_Click()
{
    Hide();
}

void frmInsertAXInterfaces::cmdHelp_Click()
{
    PresentFormHelp(library_, HelpContextID, "");
}

} // namespace cbuilder::comexport
