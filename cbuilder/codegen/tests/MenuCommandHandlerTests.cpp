// The designed menu's command handlers over a form class held as text: the
// project finds the class's files, the editors read and write the lines, and
// the "parser" takes each "Class::Function(" line as a member function.
#include "MenuCommandHandler.h"

#include "ProjectResourceReload.h"
#include "ResourceTestFolder.h"
#include "clsResEdit.h"

#include "UtilsText.h"

#include <gtest/gtest.h>

#include <map>

namespace cbuilder::codegen {
namespace {

using Lines = std::vector<std::string>;
using Texts = std::map<std::string, Lines>;

// These two paths are the keys of the text map, and a file exists for the fake project only while
// its key is in there.
const std::string header = "Z:\\demo\\MainForm.h";
const std::string source = "Z:\\demo\\MainForm.cpp";

// Stands in for the parser's view of a class. It keeps no list of functions but scans the lines
// again on each request, so a handler that was just inserted is found, and at its current line
// number.
class TextClass : public ClassObject {
public:
    TextClass(const Lines& lines, std::string name) : lines_(lines), name_(std::move(name)) {}
    std::string Name() override { return name_; }
    std::string UserData() override { return {}; }
    void SetUserData(const std::string&) override {}
    std::int32_t CountFunc() override { return static_cast<std::int32_t>(Functions().size()); }
    // Indexes start at 1. An index of 0 or one past the count makes at() throw, so a wrong loop
    // bound in the code under test shows up as a failure.
    MemberItem func(std::int32_t index) override { return Functions().at(index - 1); }
    std::optional<MemberItem> func(const std::string&) override { return std::nullopt; }
    bool SetFuncUserId(const std::string&, std::int32_t) override { return false; }
    bool HasFunc(const std::string&) override { return false; }
    std::int32_t EndLine() override { return 0; }

private:
    std::vector<MemberItem> Functions() const
    {
        std::vector<MemberItem> found;
        const std::string prefix = name_ + "::";
        for (std::size_t line = 0; line < lines_.size(); ++line)
            if (const auto at = lines_[line].find(prefix); at != std::string::npos) {
                const auto start = at + prefix.size();
                found.push_back({1, static_cast<std::int32_t>(line + 1),
                                 lines_[line].substr(start, lines_[line].find('(', start) - start)});
            }
        return found;
    }
    // Refers to an entry of the test's text map, so that entry must not be erased while this
    // object is alive. Adding other entries does no harm, as map references survive insertion.
    const Lines& lines_;
    std::string name_;
};

class TextFile : public ProjectFile {
public:
    TextFile(Texts& texts, std::string name, std::int16_t type) : texts_(texts), name_(std::move(name)), type_(type) {}
    std::string FileName() override { return name_; }
    std::string RelativeFilename() override { return name_; }
    std::int16_t FileType() override { return type_; }
    std::string UserData() override { return {}; }
    void SetUserData(const std::string&) override {}
    void UpdateFile() override {}
    std::unique_ptr<ClassObject> GetClass(const std::string& className) override
    {
        // Indexing would create an empty entry for an unknown name; the project avoids that by
        // handing out files only for keys it has found.
        return std::make_unique<TextClass>(texts_[name_], className);
    }

private:
    Texts& texts_;
    std::string name_;
    std::int16_t type_;
};

// One object plays both the project and its file collection, so files() simply returns itself and
// has the same lifetime.
class TextProject : public ProjectTree, public ProjectFiles {
public:
    explicit TextProject(Texts& texts) : texts_(texts) {}
    std::string FileName() override { return "Z:\\demo\\demo.vkp"; }
    ProjectFiles& files() override { return *this; }
    bool Save() override { return true; }
    std::int32_t Count() override { return 0; }
    std::shared_ptr<ProjectFile> Item(std::int32_t) override { return nullptr; }
    std::shared_ptr<ProjectFile> FindFile(const std::string& fileName) override
    {
        return texts_.count(fileName) ? std::make_shared<TextFile>(texts_, fileName, FILETYPE_IMPLEMENTATION) : nullptr;
    }
    std::shared_ptr<ProjectFile> Add(const std::string&, std::int16_t) override { return nullptr; }
    std::shared_ptr<ProjectFile> FindClass_File(const std::string& className, std::int16_t fileType) override
    {
        // Any type other than the definition leads to the implementation file. Only CMainForm is
        // known, and the key must still be present, so a test can make a file disappear by erasing
        // it from the map.
        const std::string& name = fileType == FILETYPE_DEFINITION ? header : source;
        if (className != "CMainForm" || !texts_.count(name))
            return nullptr;
        return std::make_shared<TextFile>(texts_, name, fileType);
    }
    std::unique_ptr<ClassObject> FindClass(const std::string&, std::int16_t) override { return nullptr; }
    std::unique_ptr<ClassObject> FindClass_ByUserData(const std::string&, std::int16_t) override { return nullptr; }
    void EnumAllClasses(std::int16_t, const ClassVisitor&) override {}
    void UpdateAllFiles() override {}

private:
    Texts& texts_;
};

// An editor on the lines of one file; a selection is of whole lines.
class TextEditor : public Editor {
public:
    explicit TextEditor(Lines& lines) : lines_(lines) {}
    // Lines are joined with CRLF but the last gets none, so text read here and written back
    // through SetSelText gives the same number of lines.
    std::string SelText() override
    {
        std::string text;
        for (std::int32_t line = first_; line <= last_; ++line)
            text += lines_.at(line - 1) + (line < last_ ? "\r\n" : "");
        return text;
    }
    void SetSelText(const std::string& text) override
    {
        Lines replacement;
        std::string rest = text;
        for (auto end = rest.find("\r\n"); end != std::string::npos; end = rest.find("\r\n")) {
            replacement.push_back(rest.substr(0, end));
            rest.erase(0, end + 2);
        }
        // What follows the last CRLF is a line too: "a\r\nb" becomes two lines, and a text that
        // ends in CRLF leaves an empty line behind it.
        replacement.push_back(rest);
        lines_.erase(lines_.begin() + (first_ - 1), lines_.begin() + last_);
        lines_.insert(lines_.begin() + (first_ - 1), replacement.begin(), replacement.end());
    }
    void ReplaceTextArea(const std::string&, const std::string&, const std::string&) override {}
    bool Dirty() override { return false; }
    void SetFreezeUpdate(bool) override {}
    std::int32_t GetLineCount() override { return static_cast<std::int32_t>(lines_.size()); }
    std::string Line(std::int32_t lineNumber) override { return lines_.at(lineNumber - 1); }
    void SetLine(std::int32_t lineNumber, const std::string& text) override { lines_.at(lineNumber - 1) = text; }
    void DeleteLine(std::int32_t lineNumber) override { lines_.erase(lines_.begin() + (lineNumber - 1)); }
    std::int32_t LineNum() override { return first_; }
    void SetLineNum(std::int32_t) override {}
    std::int32_t Col() override { return 1; }
    void SetCol(std::int32_t) override {}
    void GotoLine(std::int32_t) override {}
    void SetSelection(std::int32_t startLine, std::int32_t, std::int32_t endLine, std::int32_t, bool) override
    {
        first_ = startLine;
        last_ = endLine;
    }
    void Refresh() override {}
    bool Find(const std::string&, bool, bool, bool) override { return false; }
    bool Save() override { return true; }

private:
    // Edits go straight into the shared map, so the parser fake and the assertions see them at
    // once, without Save.
    Lines& lines_;
    std::int32_t first_ = 1;
    // Being below first_, this makes the initial selection empty: SelText returns nothing, and
    // SetSelText would insert at the top without erasing.
    std::int32_t last_ = 0;
};

class TextDocuments : public DocumentManager {
public:
    explicit TextDocuments(Texts& texts) : texts_(texts) {}
    std::unique_ptr<CodeWindow> GetOpenFile(const std::string&) override { return nullptr; }
    void ReleaseForm(const std::string& fileName) override { released.push_back(fileName); }
    std::unique_ptr<Editor> GetFile_Saved(const std::string& fileName) override
    {
        // A null editor plays the user who declines to save an open, modified window. Otherwise
        // at() throws for a file the map does not hold, instead of quietly creating it.
        return refuse ? nullptr : std::make_unique<TextEditor>(texts_.at(fileName));
    }
    void PresentHelpFile(std::int32_t, const std::string&) override {}
    void SetStatusText(const std::string&, std::int32_t) override {}
    void PresentToUser(const std::string& fileName, std::int32_t line) override
    {
        presented.push_back(fileName + "|" + std::to_string(line));
    }
    void PrintOutput(const std::string&) override {}
    void ShowOutputWindow() override {}
    void ClearOutputWindow() override {}
    std::int64_t GetMainWindow() override { return 0; }

    // Calls are logged in order: released holds file names, presented holds "file|line" entries,
    // so a test can check both the target and how often it was shown.
    Lines released;
    Lines presented;
    bool refuse = false;

private:
    Texts& texts_;
};

class Messages : public UserMessages {
public:
    void Show(const std::string& text, MessageIcon) override { shown.push_back(text); }
    void ReportUnexpectedError(const std::string&, const std::string&, std::exception_ptr) override {}
    Lines shown;
};

const Lines classWithOnCommand = {
    "#include \"stdafx.h\"",
    "void CMainForm::OnOpenFile()",
    "{",
    "}",
    "LRESULT CMainForm::OnCommand(WORD wNotifyCode, WORD wID, HWND hWndControl)",
    "{",
    "\tPROCESS_MENU_CMD(wNotifyCode,wID,hWndControl)",
    "\t\tWHEN_COMMAND(ID_FILE_OPEN,OnOpenFile)",
    "\tEND_PROCESS_MENU_CMD()",
    "\treturn 0;",
    "}",
};

class MenuCommandHandlerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder_.CopyFixture("menus");
        // A fatal failure in SetUp keeps the test body from running, so no test clicks on a menu
        // that was never loaded.
        ASSERT_TRUE(model_.LoadResFile(folder_.Path("resource.rc")));
        resources::AssignNumericValues(model_);
        texts_[header] = {"class CMainForm : public VelkWindow", "{", "};"};
        texts_[source] = classWithOnCommand;
        auto messages = std::make_unique<Messages>();
        // The library takes ownership, so the raw pointer is saved before the move. It stays good
        // as long as library_ keeps this object.
        messages_ = messages.get();
        library_.messages = std::move(messages);
        auto documents = std::make_unique<TextDocuments>(texts_);
        documents_ = documents.get();
        library_.documents = std::move(documents);
        library_.projectTree = std::make_unique<TextProject>(texts_);
    }

    // The event-handler service as the handler sees it: a Click handler is
    // appended as a member function, WM_COMMAND as OnCommand with its block.
    std::string Insert(const std::string& control, const std::string& event, bool wizard)
    {
        // The request is logged before it can be refused, so the list shows attempts and not just
        // successes.
        inserted.push_back(control + "|" + event + "|" + (wizard ? "wizard" : "no wizard"));
        Lines& lines = texts_[source];
        if (event == "WM_COMMAND") {
            // An empty name is the answer for a refused insertion; the Click branch below uses the
            // same sign.
            if (!insertOnCommand)
                return {};
            lines.insert(lines.end(), {"LRESULT CMainForm::OnCommand(WORD wNotifyCode, WORD wID, HWND hWndControl)",
                                       "{", "\tPROCESS_MENU_CMD(wNotifyCode,wID,hWndControl)",
                                       "\tEND_PROCESS_MENU_CMD()", "\treturn 0;", "}"});
            return "OnCommand";
        }
        if (refuseClick)
            return {};
        // The handler takes three lines at the end of the file, so directly afterwards its first
        // line has the number size() - 2.
        lines.insert(lines.end(), {"void CMainForm::" + control + "()", "{", "}"});
        return control;
    }

    void Click(std::int16_t item, const std::string& menu = "128 - IDR_MAIN", const std::string& className = "CMainForm")
    {
        // Each click gets a new handler object, so what a second click knows can only come from
        // the texts, the model and the library.
        MenuCommandHandler handler(library_, model_, [this](const std::string& c, const std::string& e, bool w) {
            return Insert(c, e, w);
        });
        handler.HandleMenuClick(MenuClick{"Form", menu, className, item});
    }

    // The lines of the implementation file that hold the text.
    Lines SourceLinesWith(const std::string& text)
    {
        Lines found;
        for (const std::string& line : texts_[source])
            if (line.find(text) != std::string::npos)
                found.push_back(line);
        return found;
    }

    resources::testing::ResourceTestFolder folder_;
    // Built from folder_.services, so folder_ has to be declared first: members are initialized in
    // declaration order.
    resources::clsResEdit model_{folder_.services};
    // Declared ahead of library_, whose fakes hold references to this map; destruction in reverse
    // order ends them before the map.
    Texts texts_;
    LibraryState library_;
    Messages* messages_ = nullptr;
    TextDocuments* documents_ = nullptr;
    Lines inserted;
    bool insertOnCommand = true;
    bool refuseClick = false;
};

TEST_F(MenuCommandHandlerTest, AnExistingLineTakesTheCaretToItsHandler)
{
    Click(2);
    EXPECT_TRUE(inserted.empty());
    EXPECT_EQ(documents_->presented, Lines{source + "|2"});
    EXPECT_EQ(texts_[source], classWithOnCommand);
    EXPECT_EQ(documents_->released.back(), source);
}

TEST_F(MenuCommandHandlerTest, AnIdentifierNeverTakesTheLineOfALongerOne)
{
    // ID_FILE is a prefix of ID_FILE_OPEN, whose line exists.
    Click(3);
    const std::string name = model_.m_menus.Find("IDR_MAIN")->GetDeclarativeName(3);
    EXPECT_EQ(inserted, Lines{name + "|Click|wizard"});
    EXPECT_EQ(SourceLinesWith("WHEN_COMMAND("),
              (Lines{"\t\tWHEN_COMMAND(ID_FILE_OPEN,OnOpenFile)", "\t\tWHEN_COMMAND(ID_FILE," + name + ")"}));
    // The end macro was at offset 8. One entry inserted before it moves it to 9, which shows that
    // the new line landed inside the block.
    EXPECT_EQ(texts_[source][9], "\tEND_PROCESS_MENU_CMD()");
    ASSERT_EQ(documents_->presented.size(), 1u);
    // The new handler's three lines close the file, so its head is at size() - 2: 11 lines, 3 for
    // the handler and 1 for the entry make 15, and the caret goes to 13. The number must be taken
    // after the entry is in, since that line pushes the handler down.
    EXPECT_EQ(documents_->presented[0], source + "|" + std::to_string(texts_[source].size() - 2));
}

TEST_F(MenuCommandHandlerTest, AClassWithoutOnCommandGetsItThenTheLineThenTheCaretAtTheNewHandler)
{
    texts_[source] = {"#include \"stdafx.h\""};
    Click(7);
    const std::string name = model_.m_menus.Find("IDR_MAIN")->GetDeclarativeName(7);
    EXPECT_EQ(inserted, (Lines{name + "|Click|wizard", "|WM_COMMAND|no wizard"}));
    EXPECT_EQ(SourceLinesWith("WHEN_COMMAND("), Lines{"\t\tWHEN_COMMAND(ID_HELP_ABOUT," + name + ")"});
    EXPECT_EQ(documents_->presented, Lines{source + "|2"});

    // A second click only navigates.
    inserted.clear();
    // The logs are emptied but the text is kept, so the second click meets the entry that the
    // first one wrote.
    documents_->presented.clear();
    Click(7);
    EXPECT_TRUE(inserted.empty());
    EXPECT_EQ(documents_->presented, Lines{source + "|2"});
    EXPECT_EQ(SourceLinesWith("WHEN_COMMAND(").size(), 1u);
}

TEST_F(MenuCommandHandlerTest, NothingHappensWithoutAMenuItemCommand)
{
    const std::vector<std::pair<std::int16_t, std::string>> cases = {
        {2, ""}, {2, "<none>"}, {2, "IDR_MAIN"}, {2, "9 - IDR_GONE"},
        // The popup and the separator carry no identifier.
        {1, "128 - IDR_MAIN"}, {4, "128 - IDR_MAIN"}, {99, "128 - IDR_MAIN"}};
    for (const auto& [item, menu] : cases) {
        Click(item, menu);
        EXPECT_TRUE(inserted.empty()) << menu << " " << item;
        EXPECT_TRUE(documents_->presented.empty()) << menu << " " << item;
        EXPECT_TRUE(messages_->shown.empty()) << menu << " " << item;
    }
}

TEST_F(MenuCommandHandlerTest, MissingFilesAreReported)
{
    // The definition is looked up before the implementation and the first miss ends the click. An
    // unknown class, and later both files gone, therefore give the definition message alone; only
    // with the header present does the source get reported.
    Click(2, "128 - IDR_MAIN", "COther");
    texts_.erase(source);
    Click(2);
    texts_.erase(header);
    Click(2);
    EXPECT_EQ(messages_->shown, (Lines{"Can not find DEFINITION file for this form!",
                                       "Can not find IMPLEMENTATION file for this form!",
                                       "Can not find DEFINITION file for this form!"}));
    EXPECT_TRUE(documents_->presented.empty());
}

TEST_F(MenuCommandHandlerTest, RefusedInsertionsStop)
{
    // A refused Click handler ends the work silently: no entry may be written for a function that
    // does not exist.
    refuseClick = true;
    Click(3);
    EXPECT_EQ(texts_[source], classWithOnCommand);
    EXPECT_TRUE(messages_->shown.empty());

    refuseClick = false;
    // Here the Click handler is accepted but OnCommand is not. Without a block there is no place
    // for the entry, so the user gets a message and the caret stays put.
    insertOnCommand = false;
    texts_[source] = {"#include \"stdafx.h\""};
    Click(3);
    EXPECT_EQ(messages_->shown, Lines{"Unable to insert event handler called OnCommand!"});
    EXPECT_TRUE(SourceLinesWith("WHEN_COMMAND(").empty());
    EXPECT_TRUE(documents_->presented.empty());

    // The user would not save the modified window: nothing is inserted.
    messages_->shown.clear();
    inserted.clear();
    // The editor is requested before any insertion, so a refusal leaves nothing half done.
    documents_->refuse = true;
    Click(5);
    EXPECT_TRUE(inserted.empty());
    EXPECT_TRUE(documents_->presented.empty());
    EXPECT_EQ(documents_->released.back(), source);
}

TEST_F(MenuCommandHandlerTest, AHandlerThatIsNoMemberFunctionIsShownAtItsLine)
{
    texts_[source][7] = "\t\tWHEN_COMMAND(ID_FILE_OPEN, Elsewhere )";
    Click(2);
    EXPECT_EQ(documents_->presented, Lines{source + "|8"});
}

} // namespace
} // namespace cbuilder::codegen
