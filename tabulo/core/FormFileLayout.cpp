/*
 * Builds the form file's text from template fragments. FormFileText looks up the form's own
 * fragment first, then walks the members column by column, gives each a Placement and lets
 * Fragment fill in its caption and control. The running x and the lowest y serve twice: they step
 * the controls along and, at the end, give the form's width and height.
 */
#include "FormFileLayout.h"

#include "GeneratedText.h"

#include <algorithm>
#include <cmath>

namespace tabulo {

long RowsPerColumn(double screenHeightPixels)
{
    // A height of 200 gives 160 usable pixels and 6 rows; 768 gives 614 and 25 rows, cut to 10.
    const double usable = std::round(std::round(screenHeightPixels) * 0.8);
    const long rows = usable > 0 ? long(usable) / kRowPitch : 0;
    return std::clamp(rows, 1L, 10L);
}

std::wstring FormKindKey(const GenerationInput& input)
{
    const bool mdi = input.make == WhatToMake::MdiForm;
    if (input.DataGrid())
        return mdi ? L"GridMDIForm" : L"GridForm";
    return mdi ? L"MDIWindow" : L"Form";
}

namespace {

struct Placement {
    long i = 0, j = 0, x = 0, y = 0, width = 0;
};

std::wstring Fragment(std::wstring text, const Placement& at, const MemberRow& member)
{
    text = ReplacePlaceholder(text, L"%i%", Decimal(at.i));
    text = ReplacePlaceholder(text, L"%j%", Decimal(at.j));
    text = ReplacePlaceholder(text, L"%x%", Decimal(at.x));
    text = ReplacePlaceholder(text, L"%y%", Decimal(at.y));
    text = ReplacePlaceholder(text, L"%width%", Decimal(at.width));
    text = ReplacePlaceholder(text, L"%ctrlname%", member.memberName);
    // Last, so that no placeholder written in a field name is replaced.
    return ReplacePlaceholder(text, L"%fieldname%", FormValueText(member.fieldName)) + kNewLine;
}

// The widest ": " + field name over the members first to last (exclusive).
long LabelWidth(const GenerationInput& input, size_t first, size_t last, const TextWidth& textWidth)
{
    double widest = 0;
    for (size_t k = first; k < last; ++k)
        widest = std::max(widest, textWidth(L": " + FormValueText(input.members[k].fieldName)));
    return long(std::lround(widest));
}

std::wstring ControlKey(const GenerationInput& input, const MemberRow& member)
{
    if (!input.DataGrid())
        return member.typeName;
    // The empty key makes FormFileText write no control, so a label member adds nothing to a grid
    // form.
    if (member.typeName == L"VelkLabel")
        return {};
    return member.typeName + L" for Grid";
}

} // namespace

std::wstring FormFileText(const GenerationInput& input, const Templates& templates, const FormLayoutMetrics& metrics)
{
    const std::optional<std::wstring> formKind = templates.ControlFragment(FormKindKey(input));
    if (!formKind)
        return {};
    const size_t count = input.members.size();
    const size_t rows = size_t(std::max(1L, metrics.rowsPerColumn));
    // Rounded up: 12 members at 10 rows give (12 + 9) / 10 = 2 columns. No members still give one
    // column, so the form keeps a width.
    const size_t columns = std::max<size_t>(1, (count + rows - 1) / rows);
    const std::optional<std::wstring> caption =
        input.DataGrid() ? std::nullopt : templates.ControlFragment(L"VelkLabel_Caption");

    std::wstring controls;
    long x = kFirstColumnX, bottom = 0;
    size_t k = 0;
    for (size_t column = 0; column < columns; ++column) {
        const size_t last = std::min(count, k + rows);
        const long labelWidth = LabelWidth(input, k, last, metrics.textWidth);
        long y = kFirstRowY;
        for (; k < last; ++k) {
            const MemberRow& member = input.members[k];
            Placement at{long(k + 1), long(k), x, y, labelWidth};
            if (caption)
                controls += Fragment(*caption, at, member);
            const std::wstring key = ControlKey(input, member);
            const std::optional<std::wstring> control = key.empty() ? std::nullopt : templates.ControlFragment(key);
            // With a label 60 wide in the first column, the control stands at 44 + 60 + 4 = 108
            // and the next column begins at 44 + 60 + 196 = 300.
            at.x = x + labelWidth + kLabelGap;
            if (control)
                controls += Fragment(*control, at, member);
            // The row is used up even when no control was written.
            y += kRowPitch;
            bottom = std::max(bottom, y);
        }
        x += labelWidth + kColumnAdvance;
    }

    // The controls are appended only after these replacements, so nothing in them is touched; the
    // record source goes in last because its name may itself contain placeholder text.
    std::wstring form = ReplacePlaceholder(*formKind, L"%objname%", input.objName);
    form = ReplacePlaceholder(form, L"%formwidth%", Decimal(x));
    form = ReplacePlaceholder(form, L"%formheight%", Decimal(bottom + 20));
    form = ReplacePlaceholder(form, L"%recordname%", FormValueText(input.recordSource));
    return form + kNewLine + controls + L"End Form";
}

} // namespace tabulo
