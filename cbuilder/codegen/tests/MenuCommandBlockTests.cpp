// The WHEN_COMMAND lines of a form's command dispatch block.
#include "MenuCommandBlock.h"

#include <gtest/gtest.h>

namespace cbuilder::codegen {
namespace {

TEST(MenuCommandBlock, ALineIsFoundByItsWholeIdentifier)
{
    // The identifier must fill everything between the parenthesis and the comma, blanks aside, so
    // ID_FILE matches neither ID_FILE_OPEN nor XID_FILE. A line without a comma is no match, even
    // if the identifier is right. The macro name is case-sensitive, a second macro on the same
    // line is also examined, and an empty identifier finds nothing.
    const std::vector<std::tuple<const char*, const char*, bool>> cases = {
        {"\tWHEN_COMMAND(ID_FILE_OPEN,OnOpen)", "ID_FILE_OPEN", true},
        {"\tWHEN_COMMAND(ID_FILE_OPEN,OnOpen)", "ID_FILE", false},
        {"\tWHEN_COMMAND(ID_FILE,OnFile)", "ID_FILE", true},
        {"\tWHEN_COMMAND( ID_FILE \t, OnFile)", "ID_FILE", true},
        {"\tWHEN_COMMAND(ID_FILE)", "ID_FILE", false},
        {"\tWHEN_COMMAND(ID_FILE", "ID_FILE", false},
        {"\tWHEN_COMMAND(XID_FILE,OnFile)", "ID_FILE", false},
        {"\tWHEN_COMMAND(ID_FILE_OPEN,A) WHEN_COMMAND(ID_FILE,B)", "ID_FILE", true},
        {"\twhen_command(ID_FILE,OnFile)", "ID_FILE", false},
        {"\tWHEN_COMMAND(ID_FILE,OnFile)", "", false},
        {"", "ID_FILE", false},
    };
    for (const auto& [line, identifier, found] : cases)
        EXPECT_EQ(IsWhenCommandFor(line, identifier), found) << line << " / " << identifier;
}

TEST(MenuCommandBlock, TheHandlerIsTheSecondPart)
{
    // The handler runs from the comma to the closing parenthesis, or to the end of the line if
    // there is none, and is trimmed. A carriage return or a remark after the parenthesis therefore
    // stays out of it, and a line without a comma gives an empty name.
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"\tWHEN_COMMAND(ID_FILE_OPEN,OnFileOpenClick)\r", "OnFileOpenClick"},
        {"  WHEN_COMMAND( ID_FILE ,  OnFile  )", "OnFile"},
        {"\tWHEN_COMMAND(ID_FILE,OnFile) // the file menu", "OnFile"},
        {"\tWHEN_COMMAND(ID_FILE,)", ""},
        {"\tWHEN_COMMAND(ID_FILE)", ""},
        {"\tWHEN_COMMAND(ID_FILE,OnFile", "OnFile"},
    };
    for (const auto& [line, handler] : cases)
        EXPECT_EQ(HandlerOfWhenCommand(line), handler) << line;
}

TEST(MenuCommandBlock, ANewLineGoesBeforeTheEndOfTheBlock)
{
    const std::string block = "\tPROCESS_MENU_CMD(wNotifyCode,wID,hWndControl)\r\n"
                              "\t\tWHEN_COMMAND(ID_FILE_OPEN,OnOpen)\r\n"
                              "\tEND_PROCESS_MENU_CMD()\r\n";
    // Existing entries keep their order; the new one follows them with the same two tabs and its
    // own CRLF, so the end macro still starts a line.
    EXPECT_EQ(WithWhenCommand(block, "ID_FILE", "OnFileClick"),
              "\tPROCESS_MENU_CMD(wNotifyCode,wID,hWndControl)\r\n"
              "\t\tWHEN_COMMAND(ID_FILE_OPEN,OnOpen)\r\n"
              "\t\tWHEN_COMMAND(ID_FILE,OnFileClick)\r\n"
              "\tEND_PROCESS_MENU_CMD()\r\n");
    // Text that holds no block comes back unchanged rather than with a line added at some
    // arbitrary place.
    EXPECT_EQ(WithWhenCommand("no block", "ID_FILE", "OnFileClick"), "no block");
}

} // namespace
} // namespace cbuilder::codegen
