// The "Select snippet variable" dialog.
#include "frmSelSnippetVar.h"

#include "LegalCppName.h"
#include "SnippetLibrary.h"

#include "DialogHandler.h"
#include "UtilsEditor.h"

#include "FormPlacement.h"

#include <algorithm>

namespace cbuilder::codegen {

using win::Ansi;
using win::Wide;

namespace {

const char kModule[] = "frmSelSnippetVar";
const wchar_t kLocalGroup[] = L"LocalVariables";
const wchar_t kMemberGroup[] = L"MemberVariables";
const wchar_t kKeySeparator[] = L"@@@";
constexpr long kNoImage = 0;
constexpr long kCheckMark = 1;
constexpr COLORREF kMaskColor = RGB(255, 0, 255);

// A check mark drawn on the mask colour.
HBITMAP CheckMarkBitmap()
{
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, 16, 16);
    ReleaseDC(nullptr, screen);
    HGDIOBJ oldBitmap = SelectObject(memory, bitmap);
    HBRUSH mask = CreateSolidBrush(kMaskColor);
    const RECT whole{0, 0, 16, 16};
    FillRect(memory, &whole, mask);
    DeleteObject(mask);
    HPEN pen = CreatePen(PS_SOLID, 2, RGB(0, 128, 0));
    HGDIOBJ oldPen = SelectObject(memory, pen);
    MoveToEx(memory, 3, 8, nullptr);
    LineTo(memory, 6, 12);
    LineTo(memory, 13, 3);
    SelectObject(memory, oldPen);
    DeleteObject(pen);
    SelectObject(memory, oldBitmap);
    DeleteDC(memory);
    return bitmap;
}

// The variable's name kept in its node's key.
std::string NameOfKey(const std::wstring& key)
{
    const std::size_t at = key.find(kKeySeparator);
    return at == std::wstring::npos ? std::string() : Ansi(key.substr(at + 3));
}

} // namespace

frmSelSnippetVar::frmSelSnippetVar(LibraryState& library)
    : Form(L"frmSelSnippetVar", velkast::forms::FormDesign{L"Select snippet variable", 0, 0, 5610, 4995,
                                                            velkast::forms::vbFixedDialog, false,
                                                            velkast::forms::vbTwips, false}),
      library_(library)
{
    cmdOK.Default = true;
    cmdCancel.Cancel = true;
    tvVars.Images = &images_;
    cmdOK.Click = [this] { cmdOK_Click(); };
    cmdCancel.Click = [this] { cmdCancel_Click(); };
    cmdHelp.Click = [this] { cmdHelp_Click(); };
    tvVars.NodeClick = [this](velkast::forms::Node& node) { tvVars_NodeClick(node); };
    tvVars.DblClick = [this] { tvVars_DblClick(); };
    txtName.GotFocus = [this] { txtName_GotFocus(); };
}

std::vector<velkast::forms::ControlLayout> frmSelSnippetVar::Layout()
{
    return {{&lblType, L"lblType", L"", 120, 120, 3975, 255},
            {&lblExplanation, L"lblExplanation", L"", 120, 420, 3975, 615},
            {&lblName, L"lblName", L"&Variable:", 120, 1125, 3975, 255},
            {&txtName, L"txtName", L"", 120, 1380, 3975, 315},
            {&tvVars, L"tvVars", nullptr, 120, 1800, 3975, 2445},
            {&lblCast, L"lblCast", L"Variables w/o checkmark will be casted to correct type", 120, 4320, 5295, 255},
            {&cmdOK, L"cmdOK", L"&OK", 4260, 120, 1155, 375},
            {&cmdCancel, L"cmdCancel", L"Cancel", 4260, 600, 1155, 375},
            {&cmdHelp, L"cmdHelp", L"&Help", 4260, 1080, 1155, 375}};
}

bool frmSelSnippetVar::AskUserAboutVars(const std::string& snippetFolder, std::vector<std::string>& variables,
                                        std::string& searchName, std::string& replacement,
                                        const std::vector<SnippetVariableChoice>& memberVariables,
                                        const std::vector<SnippetVariableChoice>& localVariables)
{
    if (variables.empty())
        return true;
    const std::optional<std::string> mainVarText = library_.os->ReadFile(SnippetMainVarFile(snippetFolder));
    const std::optional<SnippetMainVar> mainVar = mainVarText ? ParseMainVar(*mainVarText) : std::nullopt;
    if (!mainVar)
        return true;
    mainVar_ = *mainVar;
    searchName = replacement = mainVar_.name;

    Load();
    lblType.SetCaption(Wide("Variable should be declared as " + mainVar_.type));
    lblExplanation.SetCaption(Wide(mainVar_.explanation));
    txtName.SetText(Wide(mainVar_.name));
    if (!FillTree(localVariables, memberVariables))
        return true;
    velkast::forms::CentreOnScreen(*this);
    result = false;
    Show(true);
    if (!result)
        return false;
    const std::string typedName = Ansi(txtName.Text());
    replacement = SnippetReplacement(typedName, clicked_, mainVar_.type);
    RenameMainVariable(variables, mainVar_, typedName);
    return true;
}

bool frmSelSnippetVar::FillTree(const std::vector<SnippetVariableChoice>& localVariables,
                                const std::vector<SnippetVariableChoice>& memberVariables)
{
    AddCheckMarkImage();
    tvVars.Clear();
    if (!localVariables.empty())
        AddGroup(kLocalGroup, L"Local variables", localVariables);
    if (!memberVariables.empty())
        AddGroup(kMemberGroup, L"Member variables", memberVariables);
    return tvVars.NodeCount() > 0;
}

void frmSelSnippetVar::AddCheckMarkImage()
{
    if (images_.IndexOf(L"check") != 0)
        return;
    HBITMAP bitmap = CheckMarkBitmap();
    images_.Add(L"check", bitmap, kMaskColor);
    DeleteObject(bitmap);
}

// The group's variables as "type name", sorted. One running number keeps
// the keys of a local and a member of the same name apart.
void frmSelSnippetVar::AddGroup(const std::wstring& key, const std::wstring& caption,
                                std::vector<SnippetVariableChoice> variables)
{
    std::sort(variables.begin(), variables.end(), [](const auto& a, const auto& b) {
        return a.type + " " + a.name < b.type + " " + b.name;
    });
    tvVars.AddNode({}, velkast::forms::tvwLast, key, caption);
    for (const SnippetVariableChoice& variable : variables) {
        const bool hasType = variable.type == mainVar_.type;
        const long image = hasType ? kCheckMark : kNoImage;
        const std::wstring nodeKey = std::to_wstring(++nextVariableNumber_ + 1000) + kKeySeparator + Wide(variable.name);
        velkast::forms::Node& node = tvVars.AddNode(key, velkast::forms::tvwChild, nodeKey,
                                                    Wide(variable.type + " " + variable.name), image, image);
        node.Tag = hasType ? L"1" : L"";
    }
    tvVars.Nodes(key).SetExpanded(true);
}

void frmSelSnippetVar::tvVars_NodeClick(velkast::forms::Node& node)
{
    if (!node.Parent())
        return;
    clicked_ = ClickedVariable{NameOfKey(node.Key()), node.Tag == L"1"};
    txtName.SetText(Wide(clicked_->name));
}

void frmSelSnippetVar::tvVars_DblClick()
{
    velkast::forms::Node* node = tvVars.SelectedItem();
    if (!node || !node->Parent())
        return;
    tvVars_NodeClick(*node);
    cmdOK_Click();
}

void frmSelSnippetVar::txtName_GotFocus()
{
    txtName.SetSelection(0, static_cast<long>(txtName.Text().size()));
}

// The name goes into C++ as it stands: only a legal name is taken.
void frmSelSnippetVar::cmdOK_Click()
{
    win::RunHandler(library_, kModule, "cmdOK_Click", [this] {
        if (!velkast::codegen::IsLegalCppName(txtName.Text())) {
            library_.ShowMessage("Enter legal C++ name for the variable!");
            txtName.SetFocus();
            return;
        }
        result = true;
        Hide();
    });
}

void frmSelSnippetVar::cmdCancel_Click()
{
    result = false;
    Hide();
}

void frmSelSnippetVar::Form_QueryUnload(int& Cancel, int UnloadMode)
{
    if (UnloadMode != velkast::forms::vbFormControlMenu)
        return;
    Cancel = 1;
    cmdCancel_Click();
}

void frmSelSnippetVar::cmdHelp_Click()
{
    PresentFormHelp(library_, HelpContextID, "");
}

} // namespace cbuilder::codegen
