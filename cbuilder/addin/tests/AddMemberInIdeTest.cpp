// The class tree's "Add function" and "Add variable" in the real IDE with
// the builder: a class of the project selected in the workspace's tree, the
// command chosen, the builder's dialog answered by messages as a user types
// into it; the member is in the class's header and, for a function, its
// body in the source.
#include "BuilderIdeFixture.h"
#include "FileText.h"
#include "ProjectWizardByMessages.h"
#include "TreeNodeSelection.h"

#include "LateBound.h"

#include "Application.h"
#include "Bstr.h"
#include "TimerAct.h"

#include <commctrl.h>

namespace velkast::shell::testing {
namespace {

// Answers the dialog of that caption once it shows: the type and the
// declaration typed into its two boxes, then OK.
velkast::testing::TimerAct AnswerMemberDialog(std::wstring caption, std::wstring type, std::wstring declaration)
{
    return velkast::testing::TimerAct([caption = std::move(caption), type = std::move(type),
                                       declaration = std::move(declaration)] {
        HWND dialog = FindWindowW(nullptr, caption.c_str());
        if (!dialog || !IsWindowVisible(dialog))
            return false;
        HWND typeBox = FindWindowExW(dialog, nullptr, L"Edit", nullptr);
        HWND declarationBox = typeBox ? FindWindowExW(dialog, typeBox, L"Edit", nullptr) : nullptr;
        if (!declarationBox)
            return false;
        SetWindowTextW(typeBox, type.c_str());
        SetWindowTextW(declarationBox, declaration.c_str());
        PostMessageW(FindWindowExW(dialog, nullptr, L"Button", L"OK"), BM_CLICK, 0, 0);
        return true;
    });
}

class AddMemberInIde : public BuilderIdeTest {
protected:
    void SetUp() override
    {
        BuilderIdeTest::SetUp();
        MakeProject(L"members", 0);
        const com::Variant files = GetMember(Tree(), L"files");
        for (const auto& [name, kind] : {std::pair{L"shapes.h", 2}, {L"shapes.cpp", 1}}) {
            fs::copy_file(fs::path(DOCUMENTS_TEST_DATA) / name, folder / name);
            CallMember(ObjectOf(files), L"Add", {com::Variant((folder / name).wstring()), com::Variant(short(kind))});
        }
        CallMember(Tree(), L"Save");
        forms::DoEvents();
    }

    // Selects the class in the workspace's class tree as a click does.
    void SelectClass(const std::wstring& name)
    {
        ASSERT_TRUE(SelectTreeNode(workspace.tView.Window(), name)) << com::AnsiFromWide(name);
        forms::DoEvents();
    }
};

TEST_F(AddMemberInIde, AddFunctionAndAddVariableInsertIntoTheSelectedClassThroughTheirDialogs)
{
    SelectClass(L"CCircle");
    {
        const auto answer = AnswerMemberDialog(L"Add function to class CCircle", L"double", L"Scale(double by");
        main.im_class_addf.Click();
    }
    {
        const auto answer = AnswerMemberDialog(L"Add Variable to class CCircle", L"int", L"m_marks[16]");
        main.im_class_addv.Click();
    }
    forms::DoEvents();
    // The header may be open in a code window of the IDE: all is saved.
    main.mnuFileSaveAll.Click();
    const std::string header = FileText(folder / L"shapes.h");
    EXPECT_NE(header.find("double Scale(double by);"), std::string::npos) << header;
    EXPECT_NE(header.find("int m_marks[16];"), std::string::npos) << header;
    const std::string source = FileText(folder / L"shapes.cpp");
    EXPECT_NE(source.find("double CCircle::Scale(double by)"), std::string::npos) << source;
}

} // namespace
} // namespace velkast::shell::testing
