// The window-message table as the builder's string table holds it (read from
// the resource script the library is built with), the handler texts made
// from it and parameter lists.
#include "EventHandlerText.h"
#include "WindowMessageTable.h"
#include "mdlDeclareEvent.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <regex>
#include <vector>

namespace velkast::codegen {
namespace {

// The text of a quoted resource string with its escapes resolved.
std::string Unescaped(const std::string& quoted)
{
    std::string text;
    for (std::size_t at = 0; at < quoted.size(); ++at) {
        const char c = quoted[at];
        // A backslash at the very end has no partner; it falls through to the last branch and is
        // kept as it stands.
        if (c == '\\' && at + 1 < quoted.size()) {
            const char next = quoted[++at];
            // Any character but n and t stands for itself, which turns an escaped backslash or
            // quote into the plain one. The increment above has already used it up.
            text += next == 'n' ? '\n' : next == 't' ? '\t' : next;
        } else if (c == '"' && at + 1 < quoted.size() && quoted[at + 1] == '"') {
            // A doubled quote is the script's way to write one quote; the second is skipped.
            text += '"';
            ++at;
        } else {
            text += c;
        }
    }
    return text;
}

// The entries of the string table script, by number.
std::map<std::uint32_t, std::string> ScriptStrings()
{
    // The path is a macro set by the build. If the file can't be opened, the map stays empty and
    // the count of 93 below fails.
    std::ifstream script(WINDOW_MESSAGE_STRINGS);
    std::map<std::uint32_t, std::string> strings;
    // The raw string needs its own delimiter because the pattern itself holds a parenthesis
    // followed by a quote. The greedy middle group runs to the last quote of the line, so quotes
    // inside the text are kept, and the trailing blanks may include a carriage return.
    const std::regex entry(R"re(^\s*(\d+)\s+"(.*)"\s*$)re");
    std::smatch match;
    for (std::string line; std::getline(script, line);) {
        // The whole line must match, which passes over the script's other lines. A number given
        // twice would keep its last text.
        if (std::regex_match(line, match, entry))
            strings[static_cast<std::uint32_t>(std::stoul(match[1]))] = Unescaped(match[2]);
    }
    return strings;
}

WindowMessageTable Table()
{
    // Static, so the script is read once, and the lookup below can use the map without a capture
    // after this function has returned.
    static const std::map<std::uint32_t, std::string> strings = ScriptStrings();
    return WindowMessageTable([](std::uint32_t id) -> std::optional<std::string> {
        // An absent number gives no value rather than an empty text, so the table can tell the two
        // apart.
        const auto found = strings.find(id);
        if (found == strings.end())
            return std::nullopt;
        return found->second;
    });
}

TEST(WindowMessageTable, TheScriptHoldsThe31EntriesInTheirThreeRanges)
{
    const std::map<std::uint32_t, std::string> strings = ScriptStrings();
    // 31 entries with three strings each make 93. Together with the loop this proves that the
    // script holds no other numbers.
    EXPECT_EQ(strings.size(), 93u);
    for (std::uint32_t n = 0; n < 31; ++n) {
        EXPECT_TRUE(strings.count(3000 + n) && strings.count(4000 + n) && strings.count(5000 + n)) << n;
    }
}

TEST(WindowMessageTable, EntriesAreFoundByTheirExactName)
{
    const WindowMessageTable table = Table();
    // Case and blanks count: "wm_char" and "WM_CHAR " give -1, as does "Click", which is an event
    // of controls.
    const std::vector<std::pair<std::string, long>> cases = {
        {"WM_CHAR", 0}, {"WM_COMMAND", 1}, {"WM_PAINT", 15}, {"PreCreateWindow", 22},
        {"OtherEvent", 27}, {"WM_NOTIFY", 30}, {"wm_char", -1}, {"WM_CHAR ", -1}, {"", -1}, {"Click", -1}};
    for (const auto& [name, n] : cases)
        EXPECT_EQ(table.GetEventID(name), n) << name;
    // Going from number to name and back would fail for two entries of the same name.
    for (long n = 0; n < WindowMessageTable::kEntryCount; ++n)
        EXPECT_EQ(table.GetEventID(table.MessageName(n)), n);
}

TEST(WindowMessageTable, FunctionNamesAndDeclarations)
{
    struct Case {
        long n;
        std::string functionName;
        std::string declaration;
    };
    // Entry 30 is the last one, so 31 and -1 are the nearest numbers outside the table; both give
    // empty texts instead of an error.
    const std::vector<Case> cases = {
        {0, "OnChar", "virtual void OnChar(char chKey, int nFlags)"},
        // The two blanks after the return type become one.
        {2, "OnCreate", "virtual BOOL OnCreate(LPCREATESTRUCT lpStruct)"},
        {22, "PreCreateWindow", "virtual BOOL PreCreateWindow(LPCREATESTRUCT lpStruct)"},
        {27, "DefVelkWindowProc",
         "virtual LRESULT DefVelkWindowProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)"},
        {23, "LoadWindow", "virtual void LoadWindow()"},
        {31, "", ""},
        {-1, "", ""},
    };
    const WindowMessageTable table = Table();
    for (const Case& c : cases) {
        EXPECT_EQ(table.GetEventFnName(c.n), c.functionName) << c.n;
        EXPECT_EQ(table.MakeFunctionDeclaration(c.n, c.functionName), c.declaration) << c.n;
    }
    // The return type and the parameters still come from entry 0; just the name is the caller's.
    EXPECT_EQ(table.MakeFunctionDeclaration(0, "OnKey"), "virtual void OnKey(char chKey, int nFlags)")
        << "the name given replaces the entry's";
}

TEST(WindowMessageTable, OrdinaryAndSpecialBodies)
{
    const WindowMessageTable table = Table();
    // An ordinary body passes the parameters of the declaration on by name: "(char chKey, int
    // nFlags)" becomes "(chKey, nFlags)".
    EXPECT_EQ(table.MakeFunctionImplementation(0, "Form"),
              "{\n\t//TODO : ADD YOUR CODE HERE\n\tVelkWindow::OnChar(chKey, nFlags);\n}");
    EXPECT_EQ(table.MakeFunctionImplementation(1, "Form"),
              "{\n\t//Dispatch routines for the menu\n\tPROCESS_MENU_CMD(wNotifyCode,wID,hWndControl)\n"
              "\tEND_PROCESS_MENU_CMD()\n\tVelkWindow::OnCommand(wNotifyCode, wID, hWndControl);\n}");
    // The paint body carries a marked area of its own between "//[[ OnPaint" and "//]]", ahead of
    // the place for the user's code.
    EXPECT_EQ(table.MakeFunctionImplementation(15, "Form"),
              "{\n// Do not add BeginPaint ... EndPaint to this procedure\n\n"
              "//WARNING : VELKAST will paint form in default style\n// DO NOT REMOVE\n//[[ OnPaint\n\n//]]\n\n"
              "\t//TODO : ADD YOUR CODE HERE\n\tVelkWindow::OnPaint(hDC, rctPaint, fErase);\n}");
    // The function called is PreCreateStruct, not the name of the handler, and its result is
    // returned. The marked area is the one the form class writer fills.
    EXPECT_EQ(table.MakeFunctionImplementation(22, "Form"),
              "{\n//WARNING : VELKAST will create here default start properties\n// DO NOT REMOVE\n"
              "//[[ PreCreateWindow\n\n//]]\n\n\t//TODO : ADD YOUR CODE HERE\n"
              "\treturn VelkWindow::PreCreateStruct(lpStruct);\n}");
    // This text ends with a line break after the brace and has two blanks before lParam, unlike
    // the bodies above; both belong to the expected text.
    EXPECT_EQ(table.MakeFunctionImplementation(27, "Form"),
              "{\n\t//TODO : Add your code here!\n"
              "\t//Do not call default class member if you don't want Windows to receive the message\n\n"
              "\treturn VelkWindow::DefVelkWindowProc(hWnd, message, wParam,  lParam);\n}\n");
    EXPECT_EQ(table.MakeFunctionImplementation(31, "Form"), "");
}

TEST(WindowMessageTable, TheBaseClassFollowsTheMdiFormClassesExactly)
{
    const WindowMessageTable table = Table();
    // A form class other than the two exact MDI names, such as "mdiframe" or "", falls back to
    // VelkWindow.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"MDIFrame", "VelkMDIFrame::OnPaint("}, {"MDIWindow", "VelkMDIWindow::OnPaint("},
        {"Form", "VelkWindow::OnPaint("}, {"mdiframe", "VelkWindow::OnPaint("}, {"", "VelkWindow::OnPaint("}};
    for (const auto& [formClass, baseCall] : cases) {
        const std::string body = table.MakeFunctionImplementation(15, formClass);
        // The leading tab ties the match to the start of the statement.
        EXPECT_NE(body.find("\t" + baseCall), std::string::npos) << formClass << ": " << body;
    }
    EXPECT_NE(table.MakeFunctionImplementation(22, "MDIFrame").find("return VelkMDIFrame::PreCreateStruct(lpStruct);"),
              std::string::npos);
}

TEST(mdlDeclareEvent, FromTypeToName)
{
    // The low 16 bits choose the type and the high 16 bits the number of stars. 0x10205 is 517
    // with one level, an interface pointer whose star is left out, while 0x10200 is 512 with one
    // level and gives "long*". 0x10000 has no base type but still gets its star.
    const std::vector<std::pair<std::uint32_t, std::string>> cases = {
        {0, ""}, {1, ""}, {10, ""}, {14, ""}, {2, "short"}, {3, "long"}, {4, "float"}, {5, "double"},
        {6, "CURRENCY"}, {7, "DATE"}, {8, "BSTR"}, {9, "LPDISPATCH"}, {11, "BOOL"}, {12, "VARIANT"},
        {13, "LPUNKNOWN"}, {17, "char"}, {256, "long"}, {259, "long"}, {260, "LPCSTR"}, {261, "LPCSTR"},
        {512, "long"}, {513, "LPFONTDISP"}, {514, "long"}, {515, "long"}, {516, "LPPICTUREDISPATCH"},
        {517, "LPDISPATCH"}, {518, "LPDISPATCH"}, {519, ""},
        // Levels of indirection in the high 16 bits.
        {0x10003, "long*"}, {0x20008, "BSTR**"}, {0x10009, "LPDISPATCH"}, {0x2000D, "LPUNKNOWN"},
        {0x10205, "LPDISPATCH"}, {0x10200, "long*"}, {0x10000, "*"}};
    // Each code is given the same enumeration name, which must not show up in a result.
    for (const auto& [code, name] : cases)
        EXPECT_EQ(FromTypeToName(code, "AnyEnum"), name) << std::hex << code;
}

TEST(mdlDeclareEvent, MakeParamList)
{
    EXPECT_EQ(MakeParamList({}), "()");
    EXPECT_EQ(MakeParamList({{"Button", 2, ""}, {"Shift", 2, ""}}), "(short Button, short Shift)");
    EXPECT_EQ(MakeParamList({{"Cancel", 0x10003, ""}}), "(long* Cancel)");
    // The enumeration names IItem and OLE_COLOR leave no trace, and the one level of 0x10009 adds
    // no star to LPDISPATCH.
    EXPECT_EQ(MakeParamList({{"Item", 0x10009, "IItem"}, {"Color", 512, "OLE_COLOR"}}),
              "(LPDISPATCH Item, long Color)");
}

TEST(EventHandlerText, BodiesWithAndWithoutWizardCode)
{
    // Without wizard code the body keeps one blank line, and the comment line is left out as well.
    EXPECT_EQ(ControlHandlerBody(""), "{\r\n\r\n}");
    EXPECT_EQ(ControlHandlerBody("\tBeep();"), "{\r\n\t// Wizard generated code:\r\n\tBeep();\r\n}");
    const std::string defaultBody = "{\n\t//TODO : ADD YOUR CODE HERE\n\tVelkWindow::OnChar(chKey, nFlags);\n}";
    EXPECT_EQ(WindowMessageHandlerBody(defaultBody, ""), defaultBody);
    // The wizard's lines go in right after the opening brace, with CR LF ends of their own. The
    // default body keeps its bare LF, so the result has both kinds.
    EXPECT_EQ(WindowMessageHandlerBody(defaultBody, "\tBeep();"),
              "{\r\n\t// Wizard generated code:\r\n\tBeep();\n\t//TODO : ADD YOUR CODE HERE\n"
              "\tVelkWindow::OnChar(chKey, nFlags);\n}");
    // With no opening brace there is no place to insert, and the text comes back without the
    // wizard code.
    EXPECT_EQ(WindowMessageHandlerBody("no brace", "\tBeep();"), "no brace");
}

} // namespace
} // namespace velkast::codegen
