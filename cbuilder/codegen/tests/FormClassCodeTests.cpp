// The form class code: window styles, control rules, shapes, the event sink
// map, the check of names and values, and both blocks written into real
// files through the builder's marked areas.
#include "ControlBlock.h"
#include "EventSinkMap.h"
#include "FormClassWriter.h"
#include "FormDesignCheck.h"
#include "FormStyleLines.h"

#include "NativeLibrary.h"

#include <gtest/gtest.h>

#include <map>

namespace cbuilder::testing {
namespace {

using velkast::codegen::DesignedControl;
using velkast::codegen::FormDesign;
using velkast::codegen::FormFrame;
using velkast::codegen::HandledEvent;
using velkast::codegen::WrapperLookup;

// The designer's whole text for a switched property, number and word together. The style rules
// compare all of it, so a number alone or another case would not match.
constexpr const char* kTrue = "-1 - True";
constexpr const char* kFalse = "0 - False";

FormFrame Frame(const char* min, const char* max, const char* control, const char* caption,
                const char* borderStyle, const char* scrollBars = "0 - None")
{
    // The fields of FormFrame stand in another order than the parameters: caption and scroll bars
    // come first. All are texts, so a mix-up here would still compile.
    return {caption, scrollBars, min, max, control, borderStyle};
}

// "<default>" leaves the member's class to be derived from the class text; any other non-empty
// value names the class itself.
DesignedControl Control(const std::string& name, const std::string& classString, const std::string& controlClass = "<default>")
{
    DesignedControl control;
    control.name = name;
    control.classString = classString;
    control.controlClass = controlClass;
    return control;
}

DesignedControl Shape(const std::string& name, const std::string& kind)
{
    DesignedControl shape = Control(name, "Shape!" + kind);
    // Each test shape gets the same values, so the expected lines differ just by what each kind of
    // shape writes. The last field, the nodes, is unset; "3 - Diagonal" is later written as its
    // number, 3.
    shape.shape = {"10", "20", "30", "40", "RGB(0x0,0x80,0xFF)", "255", "2", "3 - Diagonal", std::nullopt};
    return shape;
}

WrapperLookup Wrappers(std::map<std::string, std::string> classes = {})
{
    // The map moves into the lambda, so the lookup owns its data and may outlive this call.
    return [classes = std::move(classes)](const std::string& classString) -> std::optional<std::string> {
        // Class texts are matched exactly. One without an entry gives no value, which means that
        // the control has no wrapper class.
        auto found = classes.find(classString);
        if (found == classes.end())
            return std::nullopt;
        return found->second;
    };
}

TEST(FormStyleLines, FrameButtonsBorderAndScrollBars)
{
    struct Case {
        FormFrame frame;
        std::string lines;
    };
    // An empty caption alone does not remove WS_CAPTION: the first case writes nothing at all.
    // With all three buttons off, an empty caption removes it and "Title" keeps it. The extended
    // style comes first, then the bits removed, then one line for the bits added, with scroll bars
    // ahead of the border.
    const std::vector<Case> cases = {
        {Frame(kTrue, kTrue, kTrue, "", "None"), ""},
        {Frame(kFalse, kFalse, kFalse, "", "None"),
         "\tlpStruct->style &= ~(WS_MINIMIZEBOX | WS_MAXIMIZEBOX | WS_SYSMENU | WS_CAPTION);\r\n"},
        {Frame(kFalse, kFalse, kFalse, "Title", "None"),
         "\tlpStruct->style &= ~(WS_MINIMIZEBOX | WS_MAXIMIZEBOX | WS_SYSMENU);\r\n"},
        {Frame(kTrue, kTrue, kTrue, "", "Sizeable", "3 - Both"),
         "\tlpStruct->style |= WS_HSCROLL | WS_VSCROLL | WS_THICKFRAME;\r\n"},
        {Frame(kFalse, kFalse, kTrue, "", "FixedDialog"),
         "\tlpStruct->dwExStyle |= WS_EX_DLGMODALFRAME;\r\n\tlpStruct->style &= ~(WS_MINIMIZEBOX | WS_MAXIMIZEBOX);\r\n"
         "\tlpStruct->style |= WS_DLGFRAME;\r\n"},
        {Frame(kTrue, kTrue, kTrue, "", "FixedSingle", "2 - Vertical"), "\tlpStruct->style |= WS_VSCROLL | WS_BORDER;\r\n"},
        {Frame(kTrue, kTrue, kTrue, "", "FixedToolwindow"),
         "\tlpStruct->dwExStyle |= WS_EX_TOOLWINDOW;\r\n\tlpStruct->style |= WS_BORDER;\r\n"},
        {Frame(kTrue, kTrue, kTrue, "", "SizeableToolwindow", "1 - Horizontal"),
         "\tlpStruct->dwExStyle |= WS_EX_TOOLWINDOW;\r\n\tlpStruct->style |= WS_HSCROLL | WS_THICKFRAME;\r\n"},
        // The comparisons are exact.
        {Frame("0 - false", kTrue, kTrue, "", "fixeddialog"), ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(velkast::codegen::FormStyleLines(c.frame), c.lines) << c.frame.borderStyle;
}

TEST(ControlBlock, EachRuleOfMembersAndCreation)
{
    FormDesign design;
    design.formName = "frmMain";
    // The controls cover one rule each: a built-in kind, a class of the user's own, a built-in
    // prefix without a kind, a ProgID with a wrapper, one without, an empty class, and a class id
    // with a scoped class.
    design.controls = {Control("lblTitle", "Control!Label"), Control("lblOwn", "Control!Label", "CTitleLabel"),
                       Control("nothing", "Control!"), Control("Tree", "CodeScan.TreeView"),
                       Control("Editor", "HILITOR.HilitorCtrl.1"), Control("Bare", "Control!TextBox", ""),
                       Control("Spaced", "{11111111-2222-3333-4444-555555555555}", "ns::CSpaced")};
    // Just CodeScan.TreeView has a wrapper, so Tree becomes a CClassTree while Editor falls back
    // to VelkControl.
    const auto block = velkast::codegen::BuildControlBlock(design, Wrappers({{"CodeScan.TreeView", "CClassTree"}}));
    // "nothing" yields neither a member nor a creation line. An empty class acts like "<default>",
    // so Bare is a VelkTextBox.
    EXPECT_EQ(block.declarations, "\tVelkLabel lblTitle;\r\n\tCTitleLabel lblOwn;\r\n\tCClassTree Tree;\r\n"
                                  "\tVelkControl Editor;\r\n\tVelkTextBox Bare;\r\n\tns::CSpaced Spaced;\r\n");
    // The user's own class changes the member but not the tag: lblOwn is still created as "Label".
    // Tree passes its wrapper's GetCLSID() instead of a quoted text.
    EXPECT_EQ(block.creation, "// Create all controls on the form\r\n"
                              "\tAddControl(lblTitle,_T(\"Label\"),_T(\"lblTitle\"));\r\n"
                              "\tAddControl(lblOwn,_T(\"Label\"),_T(\"lblOwn\"));\r\n"
                              "\tAddControl(Tree,Tree.GetCLSID(),_T(\"Tree\"));\r\n"
                              "\tAddControl(Editor,_T(\"HILITOR.HilitorCtrl.1\"),_T(\"Editor\"));\r\n"
                              "\tAddControl(Bare,_T(\"TextBox\"),_T(\"Bare\"));\r\n"
                              "\tAddControl(Spaced,_T(\"{11111111-2222-3333-4444-555555555555}\"),_T(\"Spaced\"));\r\n");
}

TEST(ControlBlock, ShapesAreEnumeratedAndListedAfterTheControls)
{
    FormDesign design;
    design.formName = "frmMain";
    DesignedControl poly = Shape("Poly1", "Poly");
    // Poly1 stays without nodes and Poly2 gets some, to show both forms of the shape data line.
    DesignedControl known = Shape("Poly2", "Poly");
    // This text is copied as it stands into the generated MAKE_SHAPE_DATA line.
    known.shape.nodes = "{ {{0, 40}, 1}, {{-1, -1}, 0} }";
    // The button stands among the shapes on purpose: it takes no number in the enumeration and
    // moves ahead of the shapes in both texts.
    design.controls = {Shape("Rect1", "Rect"), Shape("Star1", "Star"), Control("cmdOK", "Control!Button"),
                       Shape("Line1", "Line"), poly, known, Shape("Round1", "RoundRect"), Shape("Ring1", "Circle")};
    const auto block = velkast::codegen::BuildControlBlock(design, Wrappers());
    // Shapes are numbered from 0 in design order under their names in capitals. Star1 is of no
    // listed kind but still takes number 1.
    EXPECT_EQ(block.declarations, "\tVelkButton cmdOK;\r\n\tenum shapes_frmMain {\r\n"
                                  "\t\tshp_RECT1 = 0,\r\n\t\tshp_STAR1 = 1,\r\n\t\tshp_LINE1 = 2,\r\n\t\tshp_POLY1 = 3,\r\n"
                                  "\t\tshp_POLY2 = 4,\r\n\t\tshp_ROUND1 = 5,\r\n\t\tshp_RING1 = 6,\r\n\t};\r\n");
    // The data of the polygons must come before BEGIN_SHAPES. Lines and polygons leave out the
    // fill value 255, and a line adds the number of its style, 3. A polygon without nodes gets the
    // single entry {{-1, -1},-1}, and Star1 gets no line.
    EXPECT_EQ(block.creation, "// Create all controls on the form\r\n"
                              "\tAddControl(cmdOK,_T(\"Button\"),_T(\"cmdOK\"));\r\n"
                              "\tMAKE_SHAPE_DATA(Poly1) {{-1, -1},-1};\r\n"
                              "\tMAKE_SHAPE_DATA(Poly2) { {{0, 40}, 1}, {{-1, -1}, 0} };\r\n"
                              "\tBEGIN_SHAPES(frmMain)\r\n"
                              "\t\tADD_SHAPE_RECT(Rect1,10,20,30,40,RGB(0x0,0x80,0xFF),255,2)\r\n"
                              "\t\tADD_SHAPE_LINE(Line1,10,20,30,40,RGB(0x0,0x80,0xFF),2,3)\r\n"
                              "\t\tADD_SHAPE_POLY(Poly1,10,20,30,40,RGB(0x0,0x80,0xFF),2)\r\n"
                              "\t\tADD_SHAPE_POLY(Poly2,10,20,30,40,RGB(0x0,0x80,0xFF),2)\r\n"
                              "\t\tADD_SHAPE_ROUNDRECT(Round1,10,20,30,40,RGB(0x0,0x80,0xFF),255,2)\r\n"
                              "\t\tADD_SHAPE_CIRCLE(Ring1,10,20,30,40,RGB(0x0,0x80,0xFF),255,2)\r\n"
                              "\tEND_SHAPES(frmMain)\r\n");

    // Shapes of no listed kind alone give neither a block nor an enumeration.
    design.controls = {Shape("Star1", "Star"), Shape("Star2", "shape!Rect")};
    // Shape() puts "Shape!" in front of the kind, so the lower-case prefix has to be set here by
    // hand.
    design.controls[1].classString = "shape!Rect";
    const auto none = velkast::codegen::BuildControlBlock(design, Wrappers());
    // The prefix is compared exactly. "shape!Rect" is therefore an ordinary control of unknown
    // class, while Star1 leaves no trace.
    EXPECT_EQ(none.declarations, "\tVelkControl Star2;\r\n");
    EXPECT_EQ(none.creation, "// Create all controls on the form\r\n\tAddControl(Star2,_T(\"shape!Rect\"),_T(\"Star2\"));\r\n");
}

TEST(EventSinkMap, GroupsPerControlWithThePseudoEvents)
{
    FormDesign design;
    design.className = "CMainForm";
    DesignedControl text = Control("txtName", "Control!TextBox");
    // The three pseudo events carry the id 0 here, yet the map gives them fixed ids of their own:
    // -1, -2 and -3. Change has no handler and must be left out.
    text.events = {{"GotFocus", "When_txtNameGotFocus", 0},
                   {"LostFocus", "CMainForm::When_txtNameLostFocus", 0},
                   {"MouseOut", "When_txtNameMouseOut", 0},
                   {"Change", "", 1}};
    DesignedControl quiet = Control("lblQuiet", "Control!Label");
    // A control whose events all lack a handler gets no group, so lblQuiet must not appear in the
    // map.
    quiet.events = {{"Click", "", -600}};
    DesignedControl button = Control("cmdOK", "Control!Button");
    // Just the first scope is cut from a handler's name: "A::B::When_cmdOKClick" becomes
    // "B::When_cmdOKClick", and "CMainForm::When_txtNameLostFocus" above loses its class.
    button.events = {{"Click", "A::B::When_cmdOKClick", -600}, {"MouseDown", "When_cmdOKMouseDown", 4}};
    design.controls = {text, quiet, button};
    // Ordinary events keep the id from the design and end in 0, while the pseudo events end in -2
    // or -3. The last line has no line break, unlike the other generated blocks.
    EXPECT_EQ(velkast::codegen::EventSinkMap(design),
              "// Make EVENT_SINK_MAP for all events of all controls\r\n"
              "\tBEGIN_AX_EVENTS(CMainForm)\r\n"
              "\tBEGIN_CONTROL_EVENTS(_T(\"txtName\"))\r\n"
              "\t\tON_AX_EVENT(CMainForm,When_txtNameGotFocus,-1 /*GotFocus*/,-2)\r\n"
              "\t\tON_AX_EVENT(CMainForm,When_txtNameLostFocus,-2 /*LostFocus*/,-2)\r\n"
              "\t\tON_AX_EVENT(CMainForm,When_txtNameMouseOut,-3 /*MouseOut*/,-3)\r\n"
              "\tBEGIN_CONTROL_EVENTS(_T(\"cmdOK\"))\r\n"
              "\t\tON_AX_EVENT(CMainForm,B::When_cmdOKClick,-600/*Click*/,0)\r\n"
              "\t\tON_AX_EVENT(CMainForm,When_cmdOKMouseDown,4/*MouseDown*/,0)\r\n"
              "\tEND_AX_EVENTS(CMainForm)");
    design.controls = {quiet};
    // Without a single handler the whole map is dropped, including its comment and its BEGIN and
    // END lines.
    EXPECT_EQ(velkast::codegen::EventSinkMap(design), "");
}

TEST(FormDesignCheck, EveryNameKindAndValueFormIsChecked)
{
    struct Case {
        const char* what;
        // Applied to a fresh legal design, so that each case differs from it in just what the
        // function sets.
        std::function<void(FormDesign&)> change;
        std::string refused;  // "" for a design that may be written
    };
    // The first case proves that the unchanged design is accepted; without it a refusal below
    // could have another cause. A refusal quotes the text as it would be generated:
    // "Control!La'bel" is reported as "VelkLa'bel", and the handler "C::&x" as "&x", after its
    // scope is cut.
    const std::vector<Case> cases = {
        {"as designed", [](FormDesign&) {}, ""},
        {"control name", [](FormDesign& d) { d.controls[0].name = "lbl.Title"; }, "Not a legal C++ name: \"lbl.Title\""},
        {"keyword", [](FormDesign& d) { d.controls[0].name = "class"; }, "Not a legal C++ name: \"class\""},
        {"high byte", [](FormDesign& d) { d.controls[0].name = "lbl\xE9"; }, "Not a legal C++ name: \"lbl\xE9\""},
        {"member class", [](FormDesign& d) { d.controls[0].controlClass = "A::B=C"; },
         "Not a legal C++ class name: \"A::B=C\""},
        {"member class scopes", [](FormDesign& d) { d.controls[0].controlClass = "ns::CLabel"; }, ""},
        {"empty scope", [](FormDesign& d) { d.controls[0].controlClass = "::CLabel"; },
         "Not a legal C++ class name: \"::CLabel\""},
        {"kind", [](FormDesign& d) { d.controls[0].classString = "Control!La'bel"; },
         "Not a legal C++ class name: \"VelkLa'bel\""},
        {"creation tag", [](FormDesign& d) { d.controls[1].classString = "Evil\")); system(\"x"; },
         "Not a ProgID or class id: \"Evil\")); system(\"x\""},
        {"class id", [](FormDesign& d) { d.controls[1].classString = "{11111111-2222-3333-4444-55555555555G}"; },
         "Not a ProgID or class id: \"{11111111-2222-3333-4444-55555555555G}\""},
        {"handler", [](FormDesign& d) { d.controls[0].events = {{"Click", "When_x();\nint y", -600}}; },
         "Not a legal C++ name: \"When_x();\nint y\""},
        {"handler after scope", [](FormDesign& d) { d.controls[0].events = {{"Click", "C::&x", -600}}; },
         "Not a legal C++ name: \"&x\""},
        {"event name", [](FormDesign& d) { d.controls[0].events = {{"Cl*/ick", "When_Click", 1}}; },
         "Not a legal C++ name: \"Cl*/ick\""},
        {"class of the map", [](FormDesign& d) {
             // The class name appears just in the event map, so it is checked when a handler makes
             // one necessary. The event on the next line does that; the case after this one has
             // the same class name but no event, and passes.
             d.className = "C=1";
             d.controls[0].events = {{"Click", "When_Click", 1}};
         },
         "Not a legal C++ name: \"C=1\""},
        {"class without map", [](FormDesign& d) { d.className = "C=1"; }, ""},
        {"form of shapes", [](FormDesign& d) { d.formName = "frm Main"; }, "Not a legal C++ name: \"frm Main\""},
        {"shape name", [](FormDesign& d) { d.controls[2].name = "Rect-1"; }, "Not a legal C++ name: \"Rect-1\""},
        {"shape number", [](FormDesign& d) { d.controls[2].shape.left = "1+1"; },
         "Not a value the form designer writes: \"1+1\""},
        {"negative number", [](FormDesign& d) { d.controls[2].shape.borderWidth = "-1"; }, ""},
        {"colour", [](FormDesign& d) { d.controls[2].shape.fillColor = "RGB(0x1,0x2,0x3)"; }, ""},
        {"bad colour", [](FormDesign& d) { d.controls[2].shape.fillColor = "RGB(0x1,0x2,f())"; },
         "Not a value the form designer writes: \"RGB(0x1,0x2,f())\""},
        {"line style", [](FormDesign& d) { d.controls[3].shape.lineStyle = "x"; },
         "Not a value the form designer writes: \"x\""},
        {"nodes", [](FormDesign& d) { d.controls[4].shape.nodes = "{ {{0, 1}, 1} }; int x = {0}"; },
         "Not a value the form designer writes: \"{ {{0, 1}, 1} }; int x = {0}\""},
        {"nodes closed early", [](FormDesign& d) { d.controls[4].shape.nodes = "{0}, {1}"; },
         "Not a value the form designer writes: \"{0}, {1}\""},
        {"nodes read", [](FormDesign& d) { d.controls[4].shape.nodes = "{ {{0, -1}, 1}, {{-1, -1}, 0} }"; }, ""},
    };
    for (const Case& c : cases) {
        FormDesign design;
        design.formName = "frmMain";
        design.className = "CMainForm";
        // The cases reach the controls by position: 0 is the label, 1 the control with a ProgID, 2
        // the rectangle, 3 the line and 4 the polygon. A new control belongs at the end.
        design.controls = {Control("lblTitle", "Control!Label"), Control("Editor", "HILITOR.HilitorCtrl.1"),
                           Shape("Rect1", "Rect"), Shape("Line1", "Line"), Shape("Poly1", "Poly")};
        c.change(design);
        // No value means that nothing was refused; it is turned into "" to match the table.
        EXPECT_EQ(velkast::codegen::RefusedText(design, Wrappers()).value_or(""), c.refused) << c.what;
    }
}

// A project whose classes are found in the files the test names.
class FormProject : public MemoryProject {
public:
    using MemoryProject::MemoryProject;
    std::shared_ptr<ProjectFile> FindClass_File(const std::string& className, std::int16_t fileType) override
    {
        // The key is the class name, a bar and the file type as a number, such as "CMainForm|2". A
        // class without an entry gives null, which is how a test takes a file away.
        auto found = classFiles.find(className + "|" + std::to_string(fileType));
        return found == classFiles.end() ? nullptr : found->second;
    }
    std::map<std::string, std::shared_ptr<ProjectFile>> classFiles;
};

// Builds a project of one form class with two real files, so the tests can compare whole files
// after a save. Each test fills design_ with controls and hands it to a FormClassWriter.
class FormClassWriterTest : public NativeLibraryTest {
protected:
    void SetUp() override
    {
        // Must come first: the paths and library_ used below belong to the base fixture.
        NativeLibraryTest::SetUp();
        auto project = std::make_unique<FormProject>(Path("demo.vkp"));
        // Keeps a plain pointer to the project before library_ takes ownership. The object itself
        // stays where it is, so the pointer remains good.
        project_ = project.get();
        WriteFile(Path("Main.h"), kHeader);
        WriteFile(Path("Main.cpp"), kSource);
        // The number after the bar is the file type the class is looked up with: 2 leads to the
        // header, 1 to the implementation.
        project->classFiles["CMainForm|2"] = project->AddStored("Main.h", FILETYPE_DEFINITION);
        project->classFiles["CMainForm|1"] = project->AddStored("Main.cpp", FILETYPE_IMPLEMENTATION);
        // Moved last, since project is null from here on and the class files had to be entered
        // through it.
        library_.projectTree = std::move(project);
        design_.formName = "frmMain";
        design_.className = "CMainForm";
        // No minimize button and a single border give two style lines, one that removes a bit and
        // one that adds one. An expected source shows both unless the test sets another frame.
        design_.frame = Frame(kFalse, kTrue, kTrue, "Main", "FixedSingle");
    }

    // "int old;" lies inside the marked area and must go. The lines marked mine lie outside on
    // both sides and must survive each save.
    static constexpr const char* kHeader = "class CMainForm : public VelkWindow\r\n{\r\n// mine\r\n//[[ Controls\r\n"
                                           "\tint old;\r\n//]]\r\n\tint mine; // kept\r\n};\r\n";
    // Here old() fills the marked area, and the return line after it has to stay.
    static constexpr const char* kSource = "BOOL CMainForm::PreCreateWindow(LPCREATESTRUCT lpStruct)\r\n{\r\n"
                                           "//[[ PreCreateWindow\r\n\told();\r\n//]]\r\n"
                                           "\treturn VelkWindow::PreCreateStruct(lpStruct);\r\n}\r\n";
    FormDesign design_;
};

TEST_F(FormClassWriterTest, BothBlocksAreWrittenAndASecondSaveChangesNothing)
{
    DesignedControl button = Control("cmdOK", "Control!Button");
    button.events = {{"Click", "When_cmdOKClick", -600}};
    design_.controls = {button, Shape("Rect1", "Rect")};
    velkast::codegen::FormClassWriter writer(library_);
    writer.SaveForm(design_);
    // The old member is replaced by the new block, and both marks stay in place for the next save.
    const std::string header = "class CMainForm : public VelkWindow\r\n{\r\n// mine\r\n//[[ Controls\r\n"
                               "\tVelkButton cmdOK;\r\n\tenum shapes_frmMain {\r\n\t\tshp_RECT1 = 0,\r\n\t};\r\n"
                               "//]]\r\n\tint mine; // kept\r\n};\r\n";
    // The block has a fixed order: style lines, controls, shapes, event map. The map has no line
    // break of its own, so the one before the closing mark is added when the block is written.
    const std::string source = "BOOL CMainForm::PreCreateWindow(LPCREATESTRUCT lpStruct)\r\n{\r\n"
                               "//[[ PreCreateWindow\r\n"
                               "\tlpStruct->style &= ~(WS_MINIMIZEBOX);\r\n\tlpStruct->style |= WS_BORDER;\r\n"
                               "// Create all controls on the form\r\n"
                               "\tAddControl(cmdOK,_T(\"Button\"),_T(\"cmdOK\"));\r\n"
                               "\tBEGIN_SHAPES(frmMain)\r\n"
                               "\t\tADD_SHAPE_RECT(Rect1,10,20,30,40,RGB(0x0,0x80,0xFF),255,2)\r\n"
                               "\tEND_SHAPES(frmMain)\r\n"
                               "// Make EVENT_SINK_MAP for all events of all controls\r\n"
                               "\tBEGIN_AX_EVENTS(CMainForm)\r\n"
                               "\tBEGIN_CONTROL_EVENTS(_T(\"cmdOK\"))\r\n"
                               "\t\tON_AX_EVENT(CMainForm,When_cmdOKClick,-600/*Click*/,0)\r\n"
                               "\tEND_AX_EVENTS(CMainForm)\r\n//]]\r\n"
                               "\treturn VelkWindow::PreCreateStruct(lpStruct);\r\n}\r\n";
    EXPECT_EQ(ReadFile(Path("Main.h")), header);
    EXPECT_EQ(ReadFile(Path("Main.cpp")), source);
    // The marks written by the first save are found again, so the block replaces itself and does
    // not grow.
    writer.SaveForm(design_);
    EXPECT_EQ(ReadFile(Path("Main.h")), header);
    EXPECT_EQ(ReadFile(Path("Main.cpp")), source);
    // A save that succeeds stays silent.
    EXPECT_TRUE(messages_->shown.empty());
}

TEST_F(FormClassWriterTest, AnEmptyFormLeavesOnlyTheCreationComment)
{
    // All buttons on, no border and no scroll bars: no style line is left, even with an empty
    // caption.
    design_.frame = Frame(kTrue, kTrue, kTrue, "", "None");
    velkast::codegen::FormClassWriter(library_).SaveForm(design_);
    // An empty block leaves the two marks on neighbouring lines, with no blank line between them.
    EXPECT_EQ(ReadFile(Path("Main.h")), "class CMainForm : public VelkWindow\r\n{\r\n// mine\r\n//[[ Controls\r\n"
                                        "//]]\r\n\tint mine; // kept\r\n};\r\n");
    // The creation comment is written even without controls, whereas the event map disappears
    // together with its comment.
    EXPECT_EQ(ReadFile(Path("Main.cpp")), "BOOL CMainForm::PreCreateWindow(LPCREATESTRUCT lpStruct)\r\n{\r\n"
                                          "//[[ PreCreateWindow\r\n// Create all controls on the form\r\n//]]\r\n"
                                          "\treturn VelkWindow::PreCreateStruct(lpStruct);\r\n}\r\n");
}

TEST_F(FormClassWriterTest, WithoutTheHeaderTheImplementationHasNoCreationLines)
{
    // projectTree is held by its base type, so the cast is needed to reach classFiles. Main.h
    // stays on disk, but the class is no longer found in it.
    static_cast<FormProject&>(*library_.projectTree).classFiles.erase("CMainForm|2");
    DesignedControl button = Control("cmdOK", "Control!Button");
    button.events = {{"Click", "When_cmdOKClick", -600}};
    design_.controls = {button};
    velkast::codegen::FormClassWriter(library_).SaveForm(design_);
    // One message for the whole save, though the implementation is still written.
    EXPECT_EQ(MessageTexts(),
              std::vector<std::string>{"Could not generate source file - controls will not be updated in source files!"});
    EXPECT_EQ(ReadFile(Path("Main.h")), kHeader);
    // The AddControl line is left out, because it would name a member that the header did not get.
    // The style lines and the event map do not depend on the header's block and are written as
    // usual.
    EXPECT_EQ(ReadFile(Path("Main.cpp")), "BOOL CMainForm::PreCreateWindow(LPCREATESTRUCT lpStruct)\r\n{\r\n"
                                          "//[[ PreCreateWindow\r\n"
                                          "\tlpStruct->style &= ~(WS_MINIMIZEBOX);\r\n\tlpStruct->style |= WS_BORDER;\r\n"
                                          "// Make EVENT_SINK_MAP for all events of all controls\r\n"
                                          "\tBEGIN_AX_EVENTS(CMainForm)\r\n"
                                          "\tBEGIN_CONTROL_EVENTS(_T(\"cmdOK\"))\r\n"
                                          "\t\tON_AX_EVENT(CMainForm,When_cmdOKClick,-600/*Click*/,0)\r\n"
                                          "\tEND_AX_EVENTS(CMainForm)\r\n//]]\r\n"
                                          "\treturn VelkWindow::PreCreateStruct(lpStruct);\r\n}\r\n");
}

TEST_F(FormClassWriterTest, ARefusedDesignWritesNeitherBlock)
{
    // The first control is legal and the second is not. One bad name must hold back the whole
    // design, so cmdOK may not be written either.
    design_.controls = {Control("cmdOK", "Control!Button"), Control("txt=1", "Control!TextBox")};
    velkast::codegen::FormClassWriter(library_).SaveForm(design_);
    // The first line is the same as for a header that can't be found; the refused text follows on
    // a second line and tells the two cases apart.
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{
                                  "Could not generate source file - controls will not be updated in source files!\r\n"
                                  "Not a legal C++ name: \"txt=1\""});
    // Both files keep even their old marked lines, so the check comes before the first write.
    EXPECT_EQ(ReadFile(Path("Main.h")), kHeader);
    EXPECT_EQ(ReadFile(Path("Main.cpp")), kSource);
}

TEST_F(FormClassWriterTest, AnOpenWindowGetsTheBlockLines)
{
    auto window = std::make_shared<RecordingWindow>(true);
    // Open windows are found by the full path of their file. Just the header is open here.
    documents_->openWindows[Path("Main.h")] = window;
    design_.controls = {Control("cmdOK", "Control!Button")};
    velkast::codegen::FormClassWriter(library_).SaveForm(design_);
    // The recorded text is the opening mark, the closing mark and the new lines, joined by bars.
    // The line break that ends the block is not passed on to the editor.
    EXPECT_EQ(window->editor.areaReplacements,
              std::vector<std::string>{"//[[ Controls|//]]|\tVelkButton cmdOK;"});
    // The change goes into the open window alone; the file on disk keeps its old text.
    EXPECT_EQ(ReadFile(Path("Main.h")), kHeader);
}

} // namespace
} // namespace cbuilder::testing
