// The class picker under Wine with the real class tree and design surface:
// the classes it lists from the project's headers, its buttons, and the
// form's class chosen through it when the IDE finds none by itself.
#include "AddInFixture.h"

#include "ClassEnumSink.h"
#include "DesignSurface.h"
#include "FormClassName.h"
#include "LateBound.h"
#include "NewFileRules.h"
#include "ShellHandOff.h"
#include "clsForms.h"
#include "frmDocForm.h"
#include "frmSelectClass.h"

#include "DialogResponder.h"
#include "DispatchDriver.h"

#include <fstream>

using namespace velkast;
using namespace velkast::shell;
using namespace velkast::shell::testing;
using velkast::com::Variant;
using velkast::workspace::frmSelectClass;

namespace {

// Sets up a project whose headers offer four class entries and a form that matches none of them,
// so that asking for the form's class leads to the question and the picker.
class ClassPicker : public AddInTest {
protected:
    void SetUp() override
    {
        AddInTest::SetUp();
        WriteList({});
        LoadIde();
        // The beep is a hook shared by the whole program. The old one is kept and put back in
        // TearDown, because the replacement captures this fixture and must not outlive it.
        beep_ = ShellHandOffs().Beep;
        ShellHandOffs().Beep = [this] { ++beeps; };
        MakeProject(L"shapes", kLoggerId);
        // CShape is declared in two headers; CLocal only in a source file.
        AddFile(L"shapes.h", "class CShape {\r\npublic:\r\n    void Draw();\r\n};\r\n\r\n"
                             "class CCircle : public CShape {\r\npublic:\r\n    void Draw();\r\n};\r\n", 2);
        AddFile(L"more.h", "class CSquare {\r\n    int m_side;\r\n};\r\n\r\nclass CShape {\r\n    int m_area;\r\n};\r\n", 2);
        AddFile(L"shapes.cpp", "#include \"shapes.h\"\r\n\r\nvoid CShape::Draw()\r\n{\r\n}\r\n\r\n"
                               "void CCircle::Draw()\r\n{\r\n}\r\n\r\nclass CLocal {\r\n    int m_local;\r\n};\r\n", 1);
        // No class in the headers goes with this name, which is what makes the IDE ask.
        const fs::path form = folder / L"frmLonely.form";
        std::ofstream(form, std::ios::binary) << EmptyFormFileText("frmLonely.form");
        designer = documents::FormWindows().GetForm(form.wstring());
        ASSERT_NE(designer, nullptr);
    }
    void TearDown() override
    {
        ShellHandOffs().Beep = beep_;
        AddInTest::TearDown();
    }

    // The file must be on disk before the tree is told of it. Binary mode keeps the \r\n as
    // written. Headers are added with kind 2 and sources with kind 1.
    void AddFile(const wchar_t* name, const std::string& text, short kind)
    {
        std::ofstream(folder / name, std::ios::binary) << text;
        CallMember(ObjectOf(GetMember(Tree(), L"files")), L"Add", {Variant((folder / name).wstring()), Variant(kind)});
    }

    // The form's class as the IDE asks for it, the question answered Yes and
    // the picker handled by pick from inside its modal loop.
    std::wstring ClassPickedWith(const std::function<void(frmSelectClass&)>& pick)
    {
        // Must be registered before the class is asked for: that call stays in the picker's modal
        // loop until pick has closed it. The cast to a reference throws if another kind of form
        // appears under this name.
        WhenShown(L"frmSelectClass", [&](forms::Form& form) { pick(dynamic_cast<frmSelectClass&>(form)); });
        return GetFormClassName(designer->fc.Dispatch());
    }

    // Reads the property straight from the design surface, so it shows what was stored, not what
    // the picker returned. Without a stored class it is empty.
    std::wstring StoredClass() const
    {
        return documents::DesignSurface(designer->fc.Dispatch()).Properties().GetPropertyValue(L"___CClass");
    }

    // The search goes on after a match, so the last one wins: of CCircle, CShape, CShape, CSquare
    // the name CShape selects index 2. An unknown name leaves the selection alone.
    static void Choose(frmSelectClass& picker, const std::wstring& name)
    {
        for (long i = 0; i < picker.lstClass.ListCount(); ++i) {
            if (picker.lstClass.List(i) == name)
                picker.lstClass.SetListIndex(i);
        }
    }

    documents::frmDocForm* designer = nullptr;
    int beeps = 0;

private:
    std::function<void()> beep_;
};

}

TEST_F(ClassPicker, YesListsTheHeaderClassesAndStoresTheOneChosenWhichIsThenFoundAtOnce)
{
    velkast::testing::DialogResponder responder(L"", IDYES);
    std::vector<std::wstring> listed;
    bool stayedAfterEmptyOK = false;
    const std::wstring chosen = ClassPickedWith([&](frmSelectClass& picker) {
        // The texts are copied while the picker is open and compared after it has closed.
        for (long i = 0; i < picker.lstClass.ListCount(); ++i)
            listed.push_back(picker.lstClass.List(i));
        EXPECT_EQ(picker.Caption(), L"Select class");
        Press(picker.cmdOK.hWnd());
        // Nothing is selected yet, so this OK must leave the picker open; otherwise the choice
        // below would come too late.
        stayedAfterEmptyOK = picker.Visible();
        Choose(picker, L"CCircle");
        Press(picker.cmdOK.hWnd());
    });
    EXPECT_EQ(listed, (std::vector<std::wstring>{L"CCircle", L"CShape", L"CShape", L"CSquare"}))
        << "sorted, a class of two headers twice, none of a source file";
    EXPECT_TRUE(stayedAfterEmptyOK);
    EXPECT_EQ(beeps, 1) << "OK without a selection beeps";
    ASSERT_EQ(responder.Boxes().size(), 1u);
    EXPECT_EQ(responder.Boxes()[0].text,
              L"Can not find class where form 'frmLonely' is defined!\r\nDo you want to select it manually?");
    EXPECT_EQ(chosen, L"CCircle");
    EXPECT_EQ(StoredClass(), L"CCircle");
    EXPECT_FALSE(FlagOf(GetMember(documents::DesignSurface(designer->fc.Dispatch()).Properties().Object(),
                                  L"PropertyVisible", {Variant(L"___CClass")})))
        << "stored hidden";

    // No handler is registered for a second picker; the answer has to come from the stored
    // property.
    EXPECT_EQ(GetFormClassName(designer->fc.Dispatch()), L"CCircle");
    EXPECT_EQ(responder.Boxes().size(), 1u) << "the stored class is found at once, with no question";
}

TEST_F(ClassPicker, CancelStoresNothingAndADoubleClickChooses)
{
    velkast::testing::DialogResponder responder(L"", IDYES);
    // Cancel wins over the selection: a class is marked, yet the result is empty.
    EXPECT_EQ(ClassPickedWith([&](frmSelectClass& picker) {
                  Choose(picker, L"CShape");
                  Press(picker.cmdCancel.hWnd());
              }),
              L"");
    EXPECT_EQ(StoredClass(), L"");

    // As Cancel stored nothing, the IDE asks again and the picker opens a second time.
    EXPECT_EQ(ClassPickedWith([&](frmSelectClass& picker) {
                  Choose(picker, L"CShape");
                  // The list box reports a double click to its parent as LBN_DBLCLK; sending that
                  // notification spares the test real mouse input.
                  SendMessageW(picker.hWnd(), WM_COMMAND, MAKEWPARAM(picker.lstClass.ControlId(), LBN_DBLCLK),
                               reinterpret_cast<LPARAM>(picker.lstClass.hWnd()));
              }),
              L"CShape");
    EXPECT_EQ(StoredClass(), L"CShape");
    EXPECT_EQ(beeps, 0);
    // A picker that was merely hidden would still be among the loaded forms.
    for (forms::Form* form : forms::Forms())
        EXPECT_NE(form->Name(), L"frmSelectClass") << "the picker unloads itself";
}

TEST_F(ClassPicker, TheCallbackAnswersEnumClassInAnyCaseAndNothingElse)
{
    frmSelectClass picker;
    const com::ComPtr<workspace::ClassEnumSink> sink(new workspace::ClassEnumSink(picker));
    com::DispatchDriver driver(sink.Get());
    Variant answer;
    // Automation names ignore case, so a caller may spell the member as it likes.
    ASSERT_EQ(driver.Call(L"ENUMCLASS", {Variant(L"CNamed"), Variant(L"data"), Variant(7L)}, &answer), S_OK);
    EXPECT_TRUE(FlagOf(answer));
    EXPECT_EQ(driver.Call(L"EnumClasses", {Variant(L"C"), Variant(L""), Variant(0L)}), DISP_E_UNKNOWNNAME);
    // A caller may hold the sink longer than the picker lives. Once disconnected it answers with
    // an error and no longer reaches for the form.
    sink->Disconnect();
    EXPECT_EQ(driver.Call(L"EnumClass", {Variant(L"CLate"), Variant(L""), Variant(0L)}), RPC_E_DISCONNECTED);
}
