#include "RcScriptParser.h"

#include "RcNumber.h"
#include "ScriptTokens.h"

#include <algorithm>
#include <optional>

namespace velkast::rescribe {

namespace {

using Kind = ScriptToken::Kind;

// The control statements, with the position of the identifier among their
// arguments: after the text, or first for the controls without text.
struct ControlStatement {
    const char* keyword;
    std::size_t identifierArgument;
};

constexpr ControlStatement ControlStatements[] = {
    {"CONTROL", 1},      {"LTEXT", 1},      {"RTEXT", 1},           {"CTEXT", 1},
    {"PUSHBUTTON", 1},   {"DEFPUSHBUTTON", 1}, {"PUSHBOX", 1},      {"USERBUTTON", 1},
    {"CHECKBOX", 1},     {"AUTOCHECKBOX", 1}, {"STATE3", 1},        {"AUTO3STATE", 1},
    {"RADIOBUTTON", 1},  {"AUTORADIOBUTTON", 1}, {"GROUPBOX", 1},   {"ICON", 1},
    {"EDITTEXT", 0},     {"BEDIT", 0},      {"HEDIT", 0},           {"IEDIT", 0},
    {"COMBOBOX", 0},     {"LISTBOX", 0},    {"SCROLLBAR", 0},
};

const ControlStatement* ControlStatementOf(const ScriptToken& token)
{
    if (!token.Is(Kind::word))
        return nullptr;
    for (const ControlStatement& statement : ControlStatements)
        if (token.keyword == statement.keyword)
            return &statement;
    return nullptr;
}

// +1 for BEGIN and "{", -1 for END and "}".
int DepthChange(const ScriptToken& token)
{
    if (token.Is(Kind::openBrace))
        return 1;
    if (token.Is(Kind::closeBrace))
        return -1;
    return token.keyword == "BEGIN" ? 1 : token.keyword == "END" ? -1 : 0;
}

bool IsDialogKeyword(const ScriptToken& token)
{
    return token.keyword == "DIALOG" || token.keyword == "DIALOGEX";
}

std::string NumberedName(std::uint32_t number)
{
    return "DLG_" + std::to_string(number % 0x10000);
}

// The dialog's name and the name the compiler stores it under.
void NameDialog(const ScriptToken& identifier, const ScriptMacros& macros, ScriptDialog& dialog)
{
    if (identifier.Is(Kind::text)) {
        dialog.name = identifier.value;
        dialog.compiledName = Upper(identifier.value);
        return;
    }
    if (const std::optional<std::uint32_t> number = RcNumberValue(identifier.value)) {
        dialog.name = dialog.compiledName = NumberedName(*number);
        return;
    }
    dialog.name = identifier.value;
    const std::string expanded = ExpandedWord(macros, identifier.value);
    if (const std::optional<std::uint32_t> number = RcNumberValue(expanded))
        dialog.compiledName = NumberedName(*number);
    else if (expanded.size() >= 2 && expanded.front() == '"' && expanded.back() == '"')
        dialog.compiledName = Upper(expanded.substr(1, expanded.size() - 2));
    else
        dialog.compiledName = Upper(expanded);
}

// Follows the statements token by token: the top level, where a name
// followed by DIALOG or DIALOGEX starts a dialog and every other block is
// passed over; the dialog's header up to its block; and the block, where
// each control statement adds a control.
class DialogScanner {
public:
    void Add(const ScriptToken& token, const ScriptMacros& macros)
    {
        switch (state_) {
        case State::topLevel:
            TopLevel(token, macros);
            break;
        case State::header:
            if (DepthChange(token) > 0) {
                state_ = State::body;
                depth_ = 1;
            }
            break;
        case State::body:
            Body(token);
            break;
        }
        previous_ = token;
    }

    std::vector<ScriptDialog> Finish()
    {
        if (state_ != State::topLevel)
            EndDialog();
        return std::move(dialogs_);
    }

private:
    enum class State { topLevel, header, body };

    void TopLevel(const ScriptToken& token, const ScriptMacros& macros)
    {
        if (depth_ == 0 && IsDialogKeyword(token) && previous_ &&
            (previous_->Is(Kind::word) || previous_->Is(Kind::text)) && DepthChange(*previous_) == 0) {
            ScriptDialog dialog;
            NameDialog(*previous_, macros, dialog);
            dialogs_.push_back(std::move(dialog));
            state_ = State::header;
            return;
        }
        depth_ = std::max(0, depth_ + DepthChange(token));
    }

    void Body(const ScriptToken& token)
    {
        const int change = DepthChange(token);
        if (change != 0) {
            // A block inside the dialog's (a control's creation data) ends
            // the control's arguments; the dialog's own end ends it.
            EndControl();
            depth_ += change;
            if (depth_ == 0)
                EndDialog();
            return;
        }
        if (depth_ != 1)
            return;
        const ControlStatement* statement = ControlStatementOf(token);
        // A keyword after a comma is an argument: LISTBOX, COMBOBOX and
        // SCROLLBAR are also the class of a CONTROL statement.
        if (statement && !(previous_ && previous_->Is(Kind::comma))) {
            EndControl();
            control_ = statement;
            arguments_.assign(1, std::string());
            return;
        }
        if (!control_)
            return;
        if (token.Is(Kind::comma))
            arguments_.emplace_back();
        else if (arguments_.back().empty())
            arguments_.back() = token.value;
        else
            arguments_.back() += " " + token.value;
    }

    void EndControl()
    {
        if (!control_)
            return;
        const std::size_t index = control_->identifierArgument;
        dialogs_.back().controls.push_back(index < arguments_.size() ? arguments_[index] : std::string());
        control_ = nullptr;
    }

    void EndDialog()
    {
        EndControl();
        state_ = State::topLevel;
        depth_ = 0;
    }

    State state_ = State::topLevel;
    int depth_ = 0;
    std::optional<ScriptToken> previous_;
    const ControlStatement* control_ = nullptr;
    std::vector<std::string> arguments_;
    std::vector<ScriptDialog> dialogs_;
};

} // namespace

std::vector<ScriptDialog> ParseScript(const std::string& scriptPath, const ReadScriptFile& read)
{
    DialogScanner scanner;
    PreprocessScript(scriptPath, read, [&](std::string_view line, const ScriptMacros& macros) {
        for (const ScriptToken& token : LineTokens(line))
            scanner.Add(token, macros);
    });
    return scanner.Finish();
}

} // namespace velkast::rescribe
