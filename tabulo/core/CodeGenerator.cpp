/*
 * Turns a GenerationInput into the C++ text of a record class or a form by filling the
 * placeholders of templates. The four text functions load a template, build blocks of code member
 * by member with the helpers here, and return the result; an empty template gives an empty text.
 * No state is kept between calls. GenerationProblem belongs before them, as they put class and
 * member names into the code unchecked. The order of replacements matters: a block put in before
 * ReplaceNames gets its own %objname% filled, one put in later does not.
 */
#include "CodeGenerator.h"

#include "GeneratedText.h"
#include "DaoConstants.h"
#include "LegalCppName.h"

#include <cwctype>

namespace tabulo {

namespace {

const wchar_t kTab[] = L"\t";
const wchar_t kTab2[] = L"\t\t";
const wchar_t kTab3[] = L"\t\t\t";
const wchar_t kBoxTitleDefinition[] = L"Error while creating definition file:";
const wchar_t kBoxTitleImplementation[] = L"Error while creating implementation file:";

// Converts one character at a time, so the length stays the same; which letters change depends on
// the C locale.
std::wstring Upper(const std::wstring& text)
{
    std::wstring upper = text;
    for (wchar_t& c : upper)
        c = wchar_t(std::towupper(c));
    return upper;
}

// Looks for the word anywhere in the type name and in any case, unlike IsType, which wants the
// exact name.
bool IsTextBoxType(const std::wstring& type)
{
    return Upper(type).find(L"TEXTBOX") != std::wstring::npos;
}

bool IsType(const MemberRow& member, const wchar_t* type)
{
    return member.typeName == type;
}

bool IsCheckType(const MemberRow& member)
{
    return IsType(member, L"VelkCheckBox") || IsType(member, L"VelkRadioButton");
}

std::wstring WindowClass(WhatToMake make)
{
    switch (make) {
    case WhatToMake::MdiForm: return L"VelkMDIWindow";
    case WhatToMake::Dialog: return L"VelkDialog";
    default: return L"VelkWindow";
    }
}

std::wstring ReplaceNames(std::wstring text, const GenerationInput& input)
{
    text = ReplacePlaceholder(text, L"%objname%", input.objName);
    return ReplacePlaceholder(text, L"%Uobjname%", Upper(input.objName));
}

// F ( "field"
std::wstring CallOnField(const std::wstring& function, const MemberRow& member)
{
    // The parenthesis stays open for the caller: reads close it with "))" and stores go on with a
    // comma and the value.
    return function + L"(" + CppLiteral(member.fieldName);
}

// Only the first line is indented, so a text with a line break inside has to bring the indent of
// its later lines along, as StoreGuard does.
std::wstring Line(const wchar_t* indent, const std::wstring& text)
{
    return indent + text + kNewLine;
}

// The field name goes in last, so one that happens to contain %var% is left as it is.
std::wstring FetchStatement(const std::wstring& statement, const MemberRow& member)
{
    const std::wstring withVar = ReplacePlaceholder(statement, L"%var%", member.memberName);
    return ReplacePlaceholder(withVar, L"%field%", CppLiteral(member.fieldName));
}

// Gives the start of an if statement for a text or memo field that refuses zero-length text, so
// that the generated class skips storing an empty member. The result is empty, and the store
// unconditional, when the field is unknown, accepts empty text or has another type. For a
// VelkString member Title it is "if (Title.length())", a line break and three tabs. There are no
// braces, so the condition covers just the first statement put after it.
std::wstring StoreGuard(const MemberRow& member, const std::optional<RecordsetField>& field)
{
    if (!field || field->allowZeroLength || (field->daoType != dbText && field->daoType != dbMemo))
        return {};
    if (IsType(member, L"VelkString"))
        return L"if (" + member.memberName + L".length())" + kNewLine + kTab3;
    if (IsType(member, L"VelkVariant") || IsType(member, L"VARIANT"))
        return L"if (" + member.memberName + L".vt != VT_EMPTY)" + kNewLine + kTab3;
    return {};
}

} // namespace

// Answers the first problem found, the class name before the members in their order, or nothing
// when all names are legal.
std::optional<std::wstring> GenerationProblem(const GenerationInput& input)
{
    if (!velkast::codegen::IsLegalCppName(input.objName))
        return std::wstring(L"Enter correct class name!");
    for (const MemberRow& member : input.members)
        if (!velkast::codegen::IsLegalCppName(member.memberName))
            return L"Enter correct member name! (" + CommentText(member.memberName) + L")";
    return std::nullopt;
}

// When the engine fails, the error box is shown and the text comes back as the last completed step
// left it: empty if the template could not be read, otherwise with some placeholders still in it.
std::wstring ClassHeaderText(const GenerationInput& input, const Templates& templates, const ErrorBox& box)
{
    std::wstring text;
    try {
        text = templates.WholeFile(L"H Class File");
        if (text.empty())
            return text;
        text = ReplaceNames(text, input);
        // Put in after the names, so a record source that contains %objname% keeps it.
        text = ReplacePlaceholder(text, L"%recordsource%", CppLiteralBody(input.recordSource));
        std::wstring members;
        for (const MemberRow& member : input.members)
            members += Line(kTab, member.typeName + L" " + member.memberName + L";");
        return ReplacePlaceholder(text, L"%memberVars%", members);
    } catch (const EngineFailure& failure) {
        box(kBoxTitleDefinition + std::wstring(kNewLine) + failure.Description());
        return text;
    }
}

// Builds the loading and the storing block in one pass over the members, so both list the fields
// in the same order. Failures are handled as in ClassHeaderText.
std::wstring ClassImplementationText(const GenerationInput& input, const Templates& templates,
                                     const FieldLookup& fields, const ErrorBox& box)
{
    std::wstring text;
    try {
        text = templates.WholeFile(L"CPP Class File");
        if (text.empty())
            return text;
        text = ReplaceNames(text, input);
        text = ReplacePlaceholder(text, L"%deffile%", CppLiteralBody(input.definitionFile));
        std::wstring load, store;
        for (const MemberRow& member : input.members) {
            const std::optional<FetchStatements> fetch = templates.Fetch(member.typeName);
            // A type without fetch statements is left out of both blocks; its member is still
            // declared in the header.
            if (!fetch)
                continue;
            load += Line(kTab2, FetchStatement(fetch->howToGet, member));
            const std::optional<RecordsetField> field = fields(member.fieldName);
            // The attributes are bit flags, hence the mask. An auto-increment field is loaded like
            // the others, but a comment takes the place of its store statement.
            if (field && (field->attributes & dbAutoIncrField))
                store += Line(kTab2, L"// Field '" + CommentText(member.fieldName) +
                                         L"' can not be set because it is auto-incremental field!");
            else
                store += Line(kTab2, StoreGuard(member, field) + FetchStatement(fetch->howToSet, member));
        }
        text = ReplacePlaceholder(text, L"%loadrec_block%", load);
        return ReplacePlaceholder(text, L"%saverec_block%", store);
    } catch (const EngineFailure& failure) {
        box(kBoxTitleImplementation + std::wstring(kNewLine) + failure.Description());
        return text;
    }
}

// Without all fields checked, the members Name and Customers.City of Orders give "Select
// [Name],[Customers].[City] from [Orders]". With them checked, the record source is returned
// unchanged.
std::wstring SelectStatement(const GenerationInput& input)
{
    if (input.allFieldsChecked)
        return input.recordSource;
    std::wstring fields;
    // A closing bracket inside a name is doubled, or it would end the bracketed name early: a]b
    // becomes [a]]b].
    for (const MemberRow& member : input.members)
        fields += L"[" + ReplacePlaceholder(member.fieldName, L"]", L"]]") + L"],";
    // Drops the comma after the last field; pop_back must not be called on an empty string.
    if (!fields.empty())
        fields.pop_back();
    // Splits table and field, [Customers.City] becoming [Customers].[City]. It comes after the
    // doubling, which would otherwise double these new brackets as well.
    fields = ReplacePlaceholder(fields, L".", L"].[");
    return L"Select " + fields + L" from [" + ReplacePlaceholder(input.recordSource, L"]", L"]]") + L"]";
}

namespace {

// Declares the controls as class members. Outside the grid form each member also gets a numbered
// label; the grid form has no such labels and leaves out VelkLabel members.
std::wstring ControlsDeclaration(const GenerationInput& input)
{
    std::wstring text;
    long i = 1;
    for (const MemberRow& member : input.members) {
        if (!input.DataGrid())
            text += Line(kTab, L"VelkLabel Label_" + Decimal(i) + L";");
        if (!input.DataGrid() || !IsType(member, L"VelkLabel"))
            text += Line(kTab, member.typeName + L" " + member.memberName + L";");
        // Counts every member, declared or not, so that Label_3 belongs to the third member here
        // and in AddControlCode alike.
        ++i;
    }
    return text;
}

// The kind is passed as text to the generated AddControl call; a type not named here counts as a
// TextBox.
std::wstring ControlKind(const MemberRow& member)
{
    if (IsTextBoxType(member.typeName))
        return L"TextBox";
    if (IsType(member, L"VelkLabel"))
        return L"Label";
    if (IsType(member, L"VelkComboBox"))
        return L"ComboBox";
    if (IsType(member, L"VelkImage"))
        return L"Image";
    if (IsType(member, L"VelkCheckBox"))
        return L"CheckBox";
    return L"TextBox";
}

// Uses the same conditions and numbering as ControlsDeclaration. The two must change together, or
// the generated code would add a control that its class does not declare.
std::wstring AddControlCode(const GenerationInput& input)
{
    std::wstring text;
    long i = 1;
    for (const MemberRow& member : input.members) {
        if (!input.DataGrid()) {
            const std::wstring label = L"Label_" + Decimal(i);
            text += Line(kTab, L"AddControl(" + label + L",\"Label\",\"" + label + L"\");");
        }
        if (!input.DataGrid() || !IsType(member, L"VelkLabel"))
            text += Line(kTab, L"AddControl(" + member.memberName + L",\"" + ControlKind(member) + L"\",\"" +
                                   member.memberName + L"\");");
        ++i;
    }
    return text;
}

// The entries still contain %objname%, which ReplaceNames fills in the whole file later. A combo
// box reports both Change and Click to one handler, so typing and picking from the list are
// handled alike.
std::vector<std::wstring> EventEntries(const GenerationInput& input, const MemberRow& member)
{
    if (input.DataGrid()) {
        std::vector<std::wstring> entries{L"ON_AX_EVENT(%objname%,When_ControlContentChange,-700/*Change*/,0)"};
        if (IsType(member, L"VelkComboBox"))
            entries.push_back(L"ON_AX_EVENT(%objname%,When_ControlContentChange,-600/*Click*/,0)");
        entries.push_back(L"ON_AX_EVENT(%objname%,When_ControlKeyDown,-602/*KeyDown*/,-2)");
        return entries;
    }
    if (IsType(member, L"VelkComboBox"))
        return {L"ON_AX_EVENT(%objname%,When_TextBoxChange,-700/*Change*/,0)",
                L"ON_AX_EVENT(%objname%,When_TextBoxChange,-600 /*Click*/,0)"};
    if (IsType(member, L"VelkCheckBox"))
        return {L"ON_AX_EVENT(%objname%,When_TextBoxChange,-600 /*Click*/,0)"};
    return {L"ON_AX_EVENT(%objname%,When_TextBoxChange,-700/*Change*/,0)",
            L"ON_AX_EVENT(%objname%,When_TextBoxGotFocus,-1 /*GotFocus*/,-2)"};
}

std::wstring ControlEventsCode(const GenerationInput& input)
{
    std::wstring text;
    for (const MemberRow& member : input.members) {
        // Labels and images get no event block.
        if (IsType(member, L"VelkLabel") || IsType(member, L"VelkImage"))
            continue;
        text += Line(kTab, L"BEGIN_CONTROL_EVENTS(\"" + member.memberName + L"\")");
        for (const std::wstring& entry : EventEntries(input, member))
            text += Line(kTab2, entry);
    }
    return text;
}

// Writes the calls that tie controls to the grid's columns. A combo box Town as second member
// gives "m_dbGrid->AddControlForCol(1,&Town, TRUE);", where TRUE makes the grid use the item's
// data in place of its text.
std::wstring AttachCode(const GenerationInput& input)
{
    std::wstring text = Line(kTab, L"if(m_dbGrid) {");
    long i = 1;
    for (const MemberRow& member : input.members) {
        if (!IsType(member, L"VelkLabel") && !IsType(member, L"VelkPicture"))
            text += Line(kTab2, L"m_dbGrid->AddControlForCol(" + Decimal(i - 1) + L",&" + member.memberName +
                                    (IsType(member, L"VelkComboBox") ? L", TRUE);" : L");"));
        // Skipped members count too, so the number stays the member's position in the field list
        // of SelectStatement.
        ++i;
    }
    return text + Line(kTab, L"}");
}

// The pointer leads into input.combos and is good only as long as that vector is unchanged; it is
// null when no combo has the member's name.
const clsOneCombo* ComboOf(const GenerationInput& input, const MemberRow& member)
{
    for (const clsOneCombo& combo : input.combos)
        if (combo.Name == member.memberName)
            return &combo;
    return nullptr;
}

// The name may carry the start of the argument list: "LoadPicture(this," becomes
// "VelkADOLoadPicture(this,".
std::wstring AccessFunction(bool ado, const wchar_t* name)
{
    return (ado ? L"VelkADO" : L"VelkDao") + std::wstring(name);
}

// The statement that fills one control from its field, such as
// Town.SetText(GetFieldVal_String("Town")); with ADO. It is empty for a combo box without an entry
// in input.combos, and RefreshFormCode then writes no line.
std::wstring RefreshLine(const GenerationInput& input, bool ado, const MemberRow& member)
{
    const std::wstring get = ado ? L"GetFieldVal" : L"GetCollect";
    const std::wstring& name = member.memberName;
    if (IsCheckType(member))
        return name + L".SetCheck(" + CallOnField(get + L"_BOOL", member) + L"));";
    if (IsType(member, L"VelkLabel"))
        return name + L".SetCaption(" + CallOnField(get + L"_String", member) + L"));";
    if (IsType(member, L"VelkImage"))
        return AccessFunction(ado, L"LoadPicture(this,") + CppLiteral(member.fieldName) + L"," + name + L");";
    if (IsType(member, L"VelkComboBox")) {
        const clsOneCombo* combo = ComboOf(input, member);
        if (!combo)
            return {};
        return AccessFunction(ado, L"SetBoundList(this,") + CppLiteral(combo->OriginalSourceColumn) + L"," +
               combo->Name + L");";
    }
    return name + L".SetText(" + CallOnField(get + L"_String", member) + L"));";
}

// The counterpart of RefreshLine for a record that has no values yet: each kind of control gets
// its own empty state, -1 being no selection in a combo box.
std::wstring ClearLine(const MemberRow& member)
{
    const std::wstring& name = member.memberName;
    if (IsCheckType(member))
        return name + L".SetCheck(FALSE);";
    if (IsType(member, L"VelkLabel"))
        return name + L".SetCaption(\"\");";
    if (IsType(member, L"VelkComboBox"))
        return name + L".SetListIndex(-1);";
    if (IsType(member, L"VelkImage"))
        return name + L".SetImage(NULL);";
    return name + L".SetText(\"\");";
}

std::wstring Lines3(std::initializer_list<const wchar_t*> lines)
{
    std::wstring text;
    for (const wchar_t* line : lines)
        text += Line(kTab3, line);
    return text;
}

// Generates an if with two branches: when the record is not being edited, the controls are filled
// from the fields and deleting is enabled; otherwise they are emptied and updating is enabled.
std::wstring RefreshFormCode(const GenerationInput& input, bool ado)
{
    std::wstring text = Line(kTab2, ado ? L"if (get_EditMode() == adEditNone) {" : L"if (GetEditMode() == dbEditNone) {");
    for (const MemberRow& member : input.members) {
        const std::wstring line = RefreshLine(input, ado, member);
        if (!line.empty())
            text += Line(kTab3, line);
        // Comes after the value is set, so that UpdateCode's test finds the control unchanged even
        // if filling it marked the tag. It is written even where there is no statement to fill the
        // control.
        text += Line(kTab3, member.memberName + L".m_tag[0] = TAG_CLEAR;");
    }
    text += Lines3({L"icoWrite.SetVisible(FALSE);", L"icoRead.SetVisible(TRUE);",
                    L"EnableWindow(cmdUpdate.m_hWnd, FALSE);", L"EnableWindow(cmdDelete.m_hWnd, TRUE);"});
    text += Line(kTab2, L"} else {");
    for (const MemberRow& member : input.members) {
        text += Line(kTab3, ClearLine(member));
        text += Line(kTab3, member.memberName + L".m_tag[0] = TAG_CLEAR;");
    }
    text += Lines3({L"icoWrite.SetVisible(TRUE);", L"icoRead.SetVisible(FALSE);",
                    L"EnableWindow(cmdUpdate.m_hWnd, TRUE);", L"EnableWindow(cmdDelete.m_hWnd, FALSE);"});
    return text + Line(kTab2, L"}");
}

// Generates one block per control that stores its value only if its tag is no longer TAG_CLEAR, so
// fields the user left alone are not written. Labels only show values and are skipped.
std::wstring UpdateCode(const GenerationInput& input, bool ado)
{
    const std::wstring set = ado ? L"SetFieldVal" : L"SetCollect";
    std::wstring text;
    for (const MemberRow& member : input.members) {
        if (IsType(member, L"VelkLabel"))
            continue;
        const std::wstring& name = member.memberName;
        text += Line(kTab2, L"if(" + name + L".m_tag[0] != TAG_CLEAR) {");
        // The value follows the control's type: the state of a check box or radio button, the data
        // of the selected combo box item and not its text, or a picture through the engine's own
        // function.
        if (IsCheckType(member))
            text += Line(kTab3, CallOnField(set + L"_BOOL", member) + L"," + name + L".GetCheck());");
        else if (IsType(member, L"VelkComboBox"))
            text += Line(kTab3, CallOnField(set + L"_Int", member) + L"," + name + L".GetItemData(" + name +
                                    L".GetListIndex()));");
        else if (IsType(member, L"VelkImage"))
            text += Line(kTab3, AccessFunction(ado, L"SavePicture(this,") + CppLiteral(member.fieldName) + L"," + name +
                                    L");");
        else {
            // The generated lines use val without declaring it, so the code around the placeholder
            // has to provide it.
            text += Line(kTab3, name + L".GetText(val);");
            text += Line(kTab3, CallOnField(set + L"_String", member) + L",val);");
        }
        text += Line(kTab2, L"}");
    }
    return text;
}

std::wstring FillCombosCode(const GenerationInput& input, bool ado)
{
    // Without combo boxes the placeholder is replaced by nothing, the heading comment included.
    if (input.combos.empty())
        return {};
    std::wstring text = L"//Combo boxes will be filled with possible values here!" + std::wstring(kNewLine);
    // The column that gives the items their data comes before the column whose text they show.
    for (const clsOneCombo& combo : input.combos)
        text += Line(kTab, AccessFunction(ado, L"FillBoundList(m_database, ") + combo.Name + L"," +
                               CppLiteral(combo.FillRecordset) + L"," + CppLiteral(combo.BindColumn) + L"," +
                               CppLiteral(combo.FillColumn) + L");");
    return text;
}

} // namespace

// An EngineFailure from the template is not caught here, unlike in the class functions, and
// reaches the caller.
std::wstring WindowHeaderText(const GenerationInput& input, const Templates& templates)
{
    std::wstring text = templates.WholeFile(input.DataGrid() ? L"H Window Grid Form File" : L"H Window Form File");
    if (text.empty())
        return text;
    text = ReplacePlaceholder(text, L"%controls_declaration%", ControlsDeclaration(input));
    text = ReplaceNames(text, input);
    // The grid form selects its fields in member order, which the column numbers from AttachCode
    // rely on; the other form opens the record source itself.
    const std::wstring source = input.DataGrid() ? SelectStatement(input) : input.recordSource;
    text = ReplacePlaceholder(text, L"%recordsource%", CppLiteralBody(source));
    return ReplacePlaceholder(text, L"%window_class%", WindowClass(input.make));
}

// Data grid and single record forms share the control and event blocks, then take either the
// attach block or the refresh and update blocks. As in WindowHeaderText, an EngineFailure goes to
// the caller.
std::wstring WindowImplementationText(const GenerationInput& input, const Templates& templates)
{
    std::wstring text =
        templates.WholeFile(input.DataGrid() ? L"CPP Window Grid Form File" : L"CPP Window Form File");
    if (text.empty())
        return text;
    const bool ado = templates.Ado();
    text = ReplacePlaceholder(text, L"%addcontrol_code%", AddControlCode(input));
    // Has to go in before ReplaceNames, because the event entries carry %objname% themselves.
    text = ReplacePlaceholder(text, L"%control_events_code%", ControlEventsCode(input));
    if (input.DataGrid()) {
        text = ReplacePlaceholder(text, L"%attach_code%", AttachCode(input));
    } else {
        text = ReplacePlaceholder(text, L"%refresh_form_code%", RefreshFormCode(input, ado));
        text = ReplacePlaceholder(text, L"%update_code%", UpdateCode(input, ado));
    }
    text = ReplaceNames(text, input);
    // This and the combo box code follow ReplaceNames, so a file name or a query containing
    // %objname% is not altered.
    text = ReplacePlaceholder(text, L"%deffile%", CppLiteralBody(input.definitionFile));
    text = ReplacePlaceholder(text, L"%fill_combos_code%", FillCombosCode(input, ado));
    return ReplacePlaceholder(text, L"%window_class%", WindowClass(input.make));
}

} // namespace tabulo
