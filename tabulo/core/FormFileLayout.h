// The form file of a generated data form: a label and a control per member,
// laid out in columns of at most R rows, from the fragments of the template
// store's "tblControls" table, closed by "End Form".
#pragma once

#include "CodeGenerator.h"

#include <functional>
#include <string>

namespace tabulo {

inline constexpr long kRowPitch = 24;
inline constexpr long kFirstRowY = 12;
inline constexpr long kFirstColumnX = 44;
inline constexpr long kLabelGap = 4;
inline constexpr long kColumnAdvance = 196;

// Rows per column for a screen of the height in pixels: as many rows of 24
// as fit into 80 % of it, at most 10 and at least 1.
long RowsPerColumn(double screenHeightPixels);

// The width in pixels of a text in the wizard window's font.
using TextWidth = std::function<double(const std::wstring& text)>;

struct FormLayoutMetrics {
    long rowsPerColumn = 10;
    TextWidth textWidth;
};

// The form file's text (without its final CR LF); empty when the form
// kind's fragment is missing.
std::wstring FormFileText(const GenerationInput& input, const Templates& templates, const FormLayoutMetrics& metrics);

// The form kind's key of "tblControls".
std::wstring FormKindKey(const GenerationInput& input);

} // namespace tabulo
