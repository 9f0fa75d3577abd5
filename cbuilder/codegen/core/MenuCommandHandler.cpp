// HandleMenuClick: find or make the WHEN_COMMAND line of the clicked item.
#include "MenuCommandHandler.h"

#include "MenuCommandBlock.h"
#include "ResourceValue.h"
#include "clsResEdit.h"

#include "ProjectModel.h"

namespace cbuilder::codegen {

namespace {

// The first line from `from` on that holds the text; 0 when none does.
std::int32_t LineHolding(Editor& editor, const std::string& text, std::int32_t from = 1)
{
    const std::int32_t count = editor.GetLineCount();
    for (std::int32_t line = from; line <= count; ++line)
        if (editor.Line(line).find(text) != std::string::npos)
            return line;
    return 0;
}

// The last column the editor's selection takes as "to the end of the line".
constexpr std::int32_t lineEndColumn = 8191;

} // namespace

void MenuCommandHandler::HandleMenuClick(const MenuClick& click)
{
    const std::optional<CommandItem> item = CommandOf__(click);
    if (!item || !library_.projectTree)
        return;
    ProjectFiles& files = library_.projectTree->files();
    if (!files.FindClass_File(click.className, FILETYPE_DEFINITION)) {
        library_.ShowMessage("Can not find DEFINITION file for this form!");
        return;
    }
    const std::shared_ptr<ProjectFile> implementation = files.FindClass_File(click.className, FILETYPE_IMPLEMENTATION);
    if (!implementation) {
        library_.ShowMessage("Can not find IMPLEMENTATION file for this form!");
        return;
    }
    const std::string file = implementation->FileName();
    if (const std::optional<FoundLine> found = FindOrInsertWhenCommand__(file, *item))
        ShowHandler__(file, click.className, *found);
    library_.documents->ReleaseForm(file);
}

// The item's WHEN_COMMAND line, inserted on the first pass when missing;
// none when the file cannot be had or the insertion stopped.
std::optional<MenuCommandHandler::FoundLine> MenuCommandHandler::FindOrInsertWhenCommand__(const std::string& file,
                                                                                          const CommandItem& item)
{
    std::unique_ptr<Editor> editor = library_.documents->GetFile_Saved(file);
    if (!editor)
        return std::nullopt;
    if (std::optional<FoundLine> found = FindWhenCommand__(*editor, item.identifier))
        return found;
    editor.reset();
    if (!InsertCommand__(file, item))
        return std::nullopt;
    editor = library_.documents->GetFile_Saved(file);
    if (!editor)
        return std::nullopt;
    return FindWhenCommand__(*editor, item.identifier);
}

// The clicked item's command identifier and handler-friendly name; none when
// the form shows no menu, the model lacks it or the item has no identifier.
std::optional<MenuCommandHandler::CommandItem> MenuCommandHandler::CommandOf__(const MenuClick& click) const
{
    const std::optional<std::string> menuName = ResourceNameOfValue(click.menuValue);
    if (!menuName)
        return std::nullopt;
    const resources::clsResMenu* menu = model_.m_menus.Find(*menuName);
    if (!menu)
        return std::nullopt;
    std::string identifier = menu->ID(click.itemIndex);
    if (identifier.empty())
        return std::nullopt;
    return CommandItem{std::move(identifier), menu->GetDeclarativeName(click.itemIndex)};
}

std::optional<MenuCommandHandler::FoundLine> MenuCommandHandler::FindWhenCommand__(Editor& editor,
                                                                                  const std::string& identifier)
{
    const std::int32_t count = editor.GetLineCount();
    for (std::int32_t line = 1; line <= count; ++line) {
        std::string text = editor.Line(line);
        if (IsWhenCommandFor(text, identifier))
            return FoundLine{line, std::move(text)};
    }
    return std::nullopt;
}

// The item's Click handler, then its line in the dispatch block of
// OnCommand (inserted first when the class has none).
bool MenuCommandHandler::InsertCommand__(const std::string& file, const CommandItem& item)
{
    const std::string handler = insert_(item.name, "Click", true);
    if (handler.empty())
        return false;
    library_.documents->ReleaseForm(file);
    std::unique_ptr<Editor> editor = library_.documents->GetFile_Saved(file);
    if (!editor)
        return false;
    if (LineHolding(*editor, ProcessMenuCommandLine) == 0) {
        library_.documents->ReleaseForm(file);
        if (!InsertDispatchBlock__())
            return false;
        editor = library_.documents->GetFile_Saved(file);
        if (!editor)
            return false;
    }
    const std::int32_t start = LineHolding(*editor, ProcessMenuCommandLine);
    const std::int32_t end = start ? LineHolding(*editor, EndProcessMenuCommandLine, start + 1) : 0;
    if (end == 0)
        return false;
    editor->SetSelection(start, -1, end, lineEndColumn, false);
    editor->SetSelText(WithWhenCommand(editor->SelText(), item.identifier, handler));
    library_.documents->ReleaseForm(file);
    return true;
}

bool MenuCommandHandler::InsertDispatchBlock__()
{
    if (!insert_("", "WM_COMMAND", false).empty())
        return true;
    library_.ShowMessage("Unable to insert event handler called OnCommand!", MessageIcon::information);
    return false;
}

// The member function the line names, or the line itself when the class
// has no function of that name.
void MenuCommandHandler::ShowHandler__(const std::string& file, const std::string& className, const FoundLine& found)
{
    const std::string handler = HandlerOfWhenCommand(found.text);
    if (handler.empty())
        return;
    std::int32_t line = found.line;
    const std::shared_ptr<ProjectFile> implementation = library_.projectTree->files().FindFile(file);
    if (const std::unique_ptr<ClassObject> cls = implementation ? implementation->GetClass(className) : nullptr) {
        for (std::int32_t index = 1; index <= cls->CountFunc(); ++index)
            if (const MemberItem member = cls->func(index); member.Name == handler) {
                line = member.Line;
                break;
            }
    }
    library_.documents->PresentToUser(file, line);
}

} // namespace cbuilder::codegen
