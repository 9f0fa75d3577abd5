// The new-form dialog, the file name dialog and clsSaveForm.InsertNewForm
// under Wine, driven by messages inside their modal loops: proposals that
// follow the class name, the changed mark, the refusals of names, the
// save-file dialog's filters, and the files written into a real project.
#include "clsSaveForm.h"
#include "frmAddForm.h"
#include "frmChangeFileName.h"

#include "BuilderFixture.h"

#include "DialogResponder.h"
#include "TimerAct.h"

#include "Bstr.h"

#include <commctrl.h>

#include <filesystem>
#include <functional>
#include <vector>

namespace cbuilder::win::testing {
namespace {

using velkast::testing::DialogResponder;
using velkast::testing::TimerAct;
using codegen::frmAddForm;
using codegen::frmChangeFileName;

// Steps run one after another from the modal loop; a step answers true
// once it is done.
class Steps {
public:
    // Each call of the timer's callback goes to Next, so the steps advance while another call,
    // such as a modal Show, is still on the stack. An object of this class therefore has to exist
    // before the modal call is made.
    explicit Steps(std::vector<std::function<bool()>> steps)
        : steps_(std::move(steps)), act_([this] { return Next(); })
    {
    }

private:
    // Runs at most one step per call and answers true once none is left. With two steps that
    // succeed at once, the first call moves next_ from 0 to 1 and answers false, the second moves
    // it to 2 and answers true. A step that answers false leaves next_ alone and is tried again on
    // the next call, which is how steps wait for a window.
    bool Next()
    {
        // The bounds check comes first, so an empty list or a call after the last step never
        // indexes past the end.
        if (next_ < steps_.size() && steps_[next_]())
            ++next_;
        return next_ == steps_.size();
    }

    std::vector<std::function<bool()>> steps_;
    std::size_t next_ = 0;
    // Declared last: it is built after the list and the index its callback uses, and destroyed
    // before them, so the callback cannot meet members that are not there.
    TimerAct act_;
};

// Clicks a button after the current step returned (a click that opens a
// modal dialog must not run inside the step).
void PostClick(const velkast::forms::Control& button)
{
    PostMessageW(button.hWnd(), BM_CLICK, 0, 0);
}

// SendMessageW returns only after the edit control has taken the text and its change notification
// has been handled, so a caller may read labels derived from the field on the next line.
void Type(velkast::forms::TextBox& box, const std::wstring& text)
{
    SendMessageW(box.hWnd(), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
}

// The order is implementation, definition, form; the expected lists in the tests rely on it.
std::vector<std::wstring> FileLabels(const frmAddForm& dialog)
{
    return {dialog.lblImplementationFile.Caption(), dialog.lblDefinitionFile.Caption(), dialog.lblFormFile.Caption()};
}

// The visible dialog of that caption this thread shows; null when none.
HWND ShownWindow(const wchar_t* caption)
{
    // FindWindowW also finds hidden windows, hence the second check. Steps poll this function and
    // treat null as "not open yet" or "closed again".
    const HWND window = FindWindowW(nullptr, caption);
    return window && IsWindowVisible(window) ? window : nullptr;
}

// The dialogs run modally, so a test hands a function that builds its steps to RunChangeFileName
// or RunAddForm and checks the members these fill after the dialog has closed.
class NewFormDialogTest : public BuilderTest {
protected:
    void SetUp() override
    {
        BuilderTest::SetUp();
        NewProject("demo.vkp");
        SetCompilerOption("MINGW");
        // "0" is the unmarked state. A confirmed file name dialog turns it into "1", so the tests
        // tell an untouched target from a confirmed one even when the caption is the same.
        target_.lblFile.Tag = L"0";
    }

    // A label on a form of its own, as the insertion dialogs show names.
    struct TargetForm : velkast::forms::Form {
        TargetForm() : Form(L"TargetForm", velkast::forms::FormDesign{L"target"}) {}
        velkast::forms::Label lblFile;
        std::vector<velkast::forms::ControlLayout> Layout() override
        {
            return {{&lblFile, L"lblFile", L"a.cpp", 120, 120, 3000, 255}};
        }
    };

    // Opens the file name dialog on the target label and runs the steps.
    void RunChangeFileName(const std::function<std::vector<std::function<bool()>>(frmChangeFileName&)>& steps)
    {
        frmChangeFileName dialog(library_);
        dialog.InitDialog(target_.lblFile);
        // Has to stand before Show, which returns only when the dialog is closed. Declared after
        // the dialog, it is also destroyed first, so no step can run on a dialog that is gone.
        Steps running(steps(dialog));
        dialog.Show(true);
        // Read between Show and Unload, while the dialog still holds its outcome; each run
        // overwrites the value of the run before.
        result_ = dialog.result;
        dialog.Unload();
    }

    // The same course as RunChangeFileName for the new-form dialog, keeping both the answer and
    // the choice. The choice is copied whether or not the dialog was confirmed, so a test should
    // look at addFormResult_ first.
    void RunAddForm(const std::function<std::vector<std::function<bool()>>(frmAddForm&)>& steps)
    {
        frmAddForm dialog(library_);
        dialog.InitDialog();
        Steps running(steps(dialog));
        dialog.Show(true);
        addFormResult_ = dialog.ResultOK;
        choice_ = dialog.Choice();
        dialog.Unload();
    }

    void SetUpTarget(const std::wstring& text)
    {
        target_.Load();
        target_.lblFile.SetCaption(text);
    }

    TargetForm target_;
    bool result_ = false;
    bool addFormResult_ = false;
    codegen::NewFormChoice choice_;
};

TEST_F(NewFormDialogTest, OkWithAnEmptyFieldKeepsTheDialogAndTheTarget)
{
    SetUpTarget(L"a.cpp");
    bool stayedOpen = false;
    RunChangeFileName([&](frmChangeFileName& dialog) -> std::vector<std::function<bool()>> {
        return {[&] {
                    Type(dialog.txtFileName, L"");
                    // Sent, not posted: the handler has finished when the next line looks at the
                    // dialog. That works here because a refused empty field opens no modal dialog
                    // that would hold up the step.
                    SendMessageW(dialog.cmdOK.hWnd(), BM_CLICK, 0, 0);
                    stayedOpen = IsWindowVisible(dialog.hWnd()) && !dialog.result;
                    return true;
                },
                [&] {
                    // The refused OK left the dialog open, so a second step has to close it;
                    // otherwise Show would not return and the test would hang.
                    PostClick(dialog.cmdCancel);
                    return true;
                }};
    });
    EXPECT_TRUE(stayedOpen);
    EXPECT_FALSE(result_);
    EXPECT_EQ(target_.lblFile.Caption(), L"a.cpp");
    EXPECT_EQ(target_.lblFile.Tag, L"0");
}

TEST_F(NewFormDialogTest, OkMarksTheTargetEvenForTheProposedName)
{
    SetUpTarget(L"a.cpp");
    RunChangeFileName([&](frmChangeFileName& dialog) -> std::vector<std::function<bool()>> {
        return {[&] {
            // The field shows the target's text, selected when it gets the focus.
            EXPECT_EQ(dialog.txtFileName.Text(), L"a.cpp");
            SetFocus(dialog.txtFileName.hWnd());
            // 5 is the length of "a.cpp", so the whole text is selected and typing would replace
            // it.
            EXPECT_EQ(dialog.txtFileName.SelLength(), 5);
            PostClick(dialog.cmdOK);
            return true;
        }};
    });
    EXPECT_TRUE(result_);
    EXPECT_EQ(target_.lblFile.Caption(), L"a.cpp");
    EXPECT_EQ(target_.lblFile.Tag, L"1");

    // The second run begins with the mark already at "1" from the first, so only the caption can
    // show that the new name arrived.
    RunChangeFileName([&](frmChangeFileName& dialog) -> std::vector<std::function<bool()>> {
        return {[&] {
            Type(dialog.txtFileName, L"b.cpp");
            PostClick(dialog.cmdOK);
            return true;
        }};
    });
    EXPECT_EQ(target_.lblFile.Caption(), L"b.cpp");
}

TEST_F(NewFormDialogTest, CancelEscAndTheCloseBoxLeaveTheTarget)
{
    SetUpTarget(L"a.cpp");
    // The Cancel button, the Esc key and the command the close box sends. The key is posted so
    // that it passes through the modal loop's message handling, where a dialog key is recognised;
    // a sent message would bypass the loop.
    const std::vector<std::function<void(frmChangeFileName&)>> leaving = {
        [](frmChangeFileName& dialog) { PostClick(dialog.cmdCancel); },
        [](frmChangeFileName& dialog) { PostMessageW(dialog.txtFileName.hWnd(), WM_KEYDOWN, VK_ESCAPE, 0); },
        [](frmChangeFileName& dialog) { PostMessageW(dialog.hWnd(), WM_SYSCOMMAND, SC_CLOSE, 0); }};
    for (std::size_t way = 0; way < leaving.size(); ++way) {
        RunChangeFileName([&](frmChangeFileName& dialog) -> std::vector<std::function<bool()>> {
            return {[&] {
                // The field is changed before leaving, so a dialog that passed its text on would
                // show up as "b.cpp" in the target.
                Type(dialog.txtFileName, L"b.cpp");
                leaving[way](dialog);
                return true;
            }};
        });
        // The index of the way is printed with a failure: 0 for Cancel, 1 for Esc, 2 for the close
        // box.
        EXPECT_FALSE(result_) << way;
        EXPECT_EQ(target_.lblFile.Caption(), L"a.cpp") << way;
        EXPECT_EQ(target_.lblFile.Tag, L"0") << way;
    }
}

TEST_F(NewFormDialogTest, TheSaveDialogOffersTheNamesExtensionFirst)
{
    // What is typed into the field, then the filters and the starting file name the save-file
    // dialog is expected to be opened with.
    struct Case {
        const wchar_t* field;
        std::vector<std::wstring> fileTypes;
        const wchar_t* fileName;
    };
    // A name with an extension gets a filter of its own ahead of the general one: "form1.cpp"
    // gives "cpp files (*.cpp)" first. "readme" and the empty field have no extension, so only
    // "All files (*.*)" is offered.
    const std::vector<Case> cases = {
        {L"C:\\work\\form1.cpp", {L"cpp files (*.cpp)", L"All files (*.*)"}, L"cpp"},
        {L"readme", {L"All files (*.*)"}, L"readme"},
        {L"", {L"All files (*.*)"}, L""}};
    SetUpTarget(L"a.cpp");
    for (const Case& c : cases) {
        std::wstring after;
        // A new responder for each case, so its records start empty and index 0 below belongs to
        // this case. It has to be in place before the posted click opens the save-file dialog.
        DialogResponder cancelling(L"");
        RunChangeFileName([&](frmChangeFileName& dialog) -> std::vector<std::function<bool()>> {
            return {[&] {
                        Type(dialog.txtFileName, c.field);
                        PostClick(dialog.cmdSelect);
                        return true;
                    },
                    [&] {
                        // A modal dialog disables its owner while it is open. Waiting for both the
                        // recorded title and the enabled window makes sure that the save-file
                        // dialog has come and gone before the field is read.
                        if (cancelling.FileDialogTitles().empty() || !IsWindowEnabled(dialog.hWnd()))
                            return false;
                        after = dialog.txtFileName.Text();
                        PostClick(dialog.cmdCancel);
                        return true;
                    }};
        });
        // ASSERT, not EXPECT, because the lines below index the first record and must not run on
        // an empty list.
        ASSERT_EQ(cancelling.FileDialogStarts().size(), 1u) << c.field;
        EXPECT_EQ(cancelling.FileDialogTitles()[0], L"Select file");
        EXPECT_EQ(cancelling.FileDialogStarts()[0].fileTypes, c.fileTypes) << c.field;
        EXPECT_EQ(cancelling.FileDialogStarts()[0].fileName, c.fileName) << c.field;
        // A cancelled save-file dialog leaves the field as it was.
        EXPECT_EQ(after, c.field);
    }

    // A chosen path goes into the field in full; only OK passes it on.
    const std::wstring chosen = velkast::com::WideFromAnsi(Path("chosen.cpp"));
    WriteFile(Path("chosen.cpp"), "x");
    std::wstring field;
    std::wstring targetMeanwhile;
    DialogResponder choosing(chosen);
    RunChangeFileName([&](frmChangeFileName& dialog) -> std::vector<std::function<bool()>> {
        return {[&] {
                    PostClick(dialog.cmdSelect);
                    return true;
                },
                [&] {
                    if (choosing.FileDialogTitles().empty() || !IsWindowEnabled(dialog.hWnd()))
                        return false;
                    field = dialog.txtFileName.Text();
                    // Read before OK is clicked, to show that choosing a file by itself does not
                    // touch the target.
                    targetMeanwhile = target_.lblFile.Caption();
                    PostClick(dialog.cmdOK);
                    return true;
                }};
    });
    EXPECT_EQ(field, chosen);
    EXPECT_EQ(targetMeanwhile, L"a.cpp");
    EXPECT_EQ(target_.lblFile.Caption(), chosen);
}

TEST_F(NewFormDialogTest, AnEmptyGalleryGivesAnEmptyListAndOkOnlyBeeps)
{
    // The folder itself is removed, not just its contents, and this happens before the dialog is
    // made, so filling the list has to cope with a folder that does not exist.
    std::filesystem::remove_all(library_.builderFolder + "\\galery\\forms");
    bool stayedOpen = false;
    // Starts at -1, so the 0 expected below can only come from the step having run.
    long items = -1;
    RunAddForm([&](frmAddForm& dialog) -> std::vector<std::function<bool()>> {
        return {[&] {
                    items = dialog.lstForms.ItemCount();
                    Type(dialog.txtName, L"frmHello");
                    // Sent, so that the next line sees the dialog as the OK handler left it.
                    SendMessageW(dialog.cmdOK.hWnd(), BM_CLICK, 0, 0);
                    stayedOpen = IsWindowVisible(dialog.hWnd());
                    return true;
                },
                [&] {
                    // OK did not close the dialog, so the close box has to end the modal loop;
                    // that must count as not confirmed.
                    PostMessageW(dialog.hWnd(), WM_SYSCOMMAND, SC_CLOSE, 0);
                    return true;
                }};
    });
    EXPECT_EQ(items, 0);
    EXPECT_TRUE(stayedOpen);
    EXPECT_FALSE(addFormResult_);
}

TEST_F(NewFormDialogTest, TheFileNamesFollowTheClassUntilTheUserChangesOne)
{
    std::vector<std::wstring> proposed;
    std::vector<std::wstring> afterChange;
    RunAddForm([&](frmAddForm& dialog) -> std::vector<std::function<bool()>> {
        return {[&] {
                    EXPECT_EQ(dialog.lstForms.ItemCount(), 1);
                    // ListItems counts from 1, unlike the list view messages used in the other
                    // tests, where the same item is number 0.
                    EXPECT_EQ(dialog.lstForms.ListItems(1).Key(), L"f:1");
                    EXPECT_EQ(dialog.lstForms.ListItems(1).Text(), L"Empty form");
                    Type(dialog.txtName, L"frmHello");
                    proposed = FileLabels(dialog);
                    // Posted because the button opens a second modal dialog: a sent click would
                    // not return until that dialog closed, and the step meant to close it could
                    // not run.
                    PostClick(dialog.cmdChangeForm);
                    return true;
                },
                [&] {
                    // The second dialog is made inside the first one, so the test has no object
                    // for it and reaches its field and button through their window classes.
                    const HWND change = ShownWindow(L"Change file name");
                    if (!change)
                        return false;
                    HWND field = FindWindowExW(change, nullptr, L"Edit", nullptr);
                    SendMessageW(field, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"main2.form"));
                    PostMessageW(FindWindowExW(change, nullptr, L"Button", L"OK"), BM_CLICK, 0, 0);
                    return true;
                },
                [&] {
                    // Waits until the second dialog is gone, so that its new name has reached the
                    // label before the class name changes again.
                    if (ShownWindow(L"Change file name"))
                        return false;
                    // "frmBye" renames only the two labels the user left alone: frmHello.cpp
                    // becomes frmBye.cpp and frmHello.h becomes frmBye.h, while the changed
                    // main2.form stays.
                    Type(dialog.txtName, L"frmBye");
                    afterChange = FileLabels(dialog);
                    PostClick(dialog.cmdCancel);
                    return true;
                }};
    });
    EXPECT_EQ(proposed, (std::vector<std::wstring>{L"frmHello.cpp", L"frmHello.h", L"frmHello.form"}));
    EXPECT_EQ(afterChange, (std::vector<std::wstring>{L"frmBye.cpp", L"frmBye.h", L"main2.form"}));
    EXPECT_FALSE(addFormResult_);
}

TEST_F(NewFormDialogTest, IllegalNamesAreRefusedAndTheDialogStays)
{
    // The folder already ends in a backslash, so the last case can append the file name directly.
    const std::wstring projectFolder = velkast::com::WideFromAnsi(library_.ProjectFolder());
    DialogResponder boxes(L"");
    RunAddForm([&](frmAddForm& dialog) -> std::vector<std::function<bool()>> {
        // The name and the file are captured by value, because the returned step runs long after
        // this call and its arguments are gone.
        auto tryOk = [&dialog](const std::wstring& name, const std::wstring& formFile) {
            return [&dialog, name, formFile] {
                // The list view messages count from 0, so this selects the first item, as a click
                // on it would.
                ListView_SetItemState(dialog.lstForms.hWnd(), 0, LVIS_SELECTED | LVIS_FOCUSED,
                                      LVIS_SELECTED | LVIS_FOCUSED);
                Type(dialog.txtName, name);
                // Set after the class name is typed, because typing it proposes new file names:
                // the other way round, "frmHello" would replace the label's text with
                // "frmHello.form" and the case would test nothing.
                dialog.lblFormFile.SetCaption(formFile);
                PostClick(dialog.cmdOK);
                return true;
            };
        };
        // The count is the running total of boxes, so each attempt waits for one more than the
        // attempt before. Without the wait the next name could be typed while the last refusal is
        // still open.
        auto waitForBox = [&boxes](std::size_t count) {
            return [&boxes, count] { return boxes.Boxes().size() >= count; };
        };
        // In order: a blank in the class name, a C++ keyword, a letter outside ASCII, a folder
        // outside the project, a blank in the file name, and a path into the project folder. The
        // last one is accepted and closes the dialog, so no wait follows it.
        return {tryOk(L"my form", L"a.form"),        waitForBox(1),
                tryOk(L"class", L"a.form"),          waitForBox(2),
                tryOk(L"frm\u00e9", L"a.form"),      waitForBox(3),
                tryOk(L"frmHello", L"C:\\elsewhere\\a.form"), waitForBox(4),
                tryOk(L"frmHello", L"a b.form"),     waitForBox(5),
                tryOk(L"frmHello", projectFolder + L"Main.form")};
    });
    std::vector<std::wstring> texts;
    for (const DialogResponder::Box& box : boxes.Boxes())
        texts.push_back(box.text);
    EXPECT_EQ(texts, (std::vector<std::wstring>{L"Enter valid C++ name for the class!",
                                               L"Enter valid C++ name for the class!",
                                               L"Enter valid C++ name for the class!",
                                               L"Invalid file name: C:\\elsewhere\\a.form",
                                               L"Invalid file name: a b.form"}));
    // A path into the project folder is reduced to its name.
    ASSERT_TRUE(addFormResult_);
    EXPECT_EQ(choice_.names.formClass, "frmHello");
    EXPECT_EQ(choice_.names.formFile, "Main.form");
    EXPECT_EQ(choice_.names.formImplementation, "frmHello.cpp");
    const std::string gallery = library_.builderFolder + "\\galery\\forms\\";
    // The three sources share the name of the chosen list item, "Empty form", and differ only in
    // their extension.
    EXPECT_EQ(choice_.srcForm, gallery + "Empty form.form");
    EXPECT_EQ(choice_.srcImplementation, gallery + "Empty form.cpp");
    EXPECT_EQ(choice_.srcDefinition, gallery + "Empty form.h");
}

TEST_F(NewFormDialogTest, InsertNewFormWritesTheFormsFilesAndAsksBeforeReplacing)
{
    // The steps of the new-form dialog, which InsertNewForm makes itself.
    auto chooseAndOk = [] {
        // InsertNewForm owns this dialog, so it is found by its caption; until it is visible the
        // step answers false and is tried again.
        const HWND dialog = ShownWindow(L"Add new form...");
        if (!dialog)
            return false;
        ListView_SetItemState(FindWindowExW(dialog, nullptr, WC_LISTVIEWW, nullptr), 0, LVIS_SELECTED | LVIS_FOCUSED,
                              LVIS_SELECTED | LVIS_FOCUSED);
        SendMessageW(FindWindowExW(dialog, nullptr, L"Edit", nullptr), WM_SETTEXT, 0,
                     reinterpret_cast<LPARAM>(L"frmHello"));
        PostMessageW(FindWindowExW(dialog, nullptr, L"Button", L"OK"), BM_CLICK, 0, 0);
        return true;
    };
    codegen::clsSaveForm service(library_);
    {
        // The block ends the steps and their timer before the second round sets up its own.
        Steps steps({chooseAndOk});
        service.InsertNewForm();
    }
    // The file starts out as four zero bytes, so the string is built with a length; a literal
    // would end at the first zero.
    EXPECT_EQ(ReadFile(Path("frmHello.dtx")), std::string(4, '\0'));
    EXPECT_NE(ReadFile(Path("frmHello.h")).find("class frmHello : public VelkWindow"), std::string::npos);
    EXPECT_NE(ReadFile(Path("frmHello.cpp")).find("//[[ PreCreateWindow\r\n"), std::string::npos);
    EXPECT_NE(ReadFile(Path("frmHello.form")).find("(Name) = frmHello\r\n"), std::string::npos);
    // The kinds under which the project lists the files: 1 for an implementation, 2 for a header,
    // 3 for a form.
    for (auto [file, kind] : {std::pair{"frmHello.form", 3}, std::pair{"frmHello.cpp", 1}, std::pair{"frmHello.h", 2}}) {
        const std::shared_ptr<ProjectFile> added = library_.projectTree->files().FindFile(Path(file));
        ASSERT_TRUE(added) << file;
        EXPECT_EQ(added->FileType(), kind) << file;
    }
    // The new form also has to be entered in the project's shared files: its header in the
    // precompiled header, its form file in the resource script.
    EXPECT_NE(ReadFile(Path("stdafx.h")).find("frmHello.h"), std::string::npos);
    EXPECT_NE(ReadFile(Path("resource.rc")).find("frmHello.form"), std::string::npos);

    // Again: No keeps every file as it is.
    WriteFile(Path("frmHello.cpp"), "mine");
    {
        // Answers message boxes with No; it has to exist before InsertNewForm, whose question
        // would otherwise wait for a user.
        DialogResponder no(L"", IDNO);
        Steps steps({chooseAndOk});
        service.InsertNewForm();
        // Exactly one question, about the form file: a single No covers the other files too, which
        // is why the changed frmHello.cpp survives below.
        ASSERT_EQ(no.Boxes().size(), 1u);
        EXPECT_EQ(no.Boxes()[0].text, velkast::com::WideFromAnsi("File " + Path("frmHello.form") +
                                                                 " already exists. Do you want to replace it?"));
    }
    EXPECT_EQ(ReadFile(Path("frmHello.cpp")), "mine");
}

} // namespace
} // namespace cbuilder::win::testing
