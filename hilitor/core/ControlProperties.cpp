// The persisted property table and the copying of property values into the
// engine. "SingleLineCommnt" is the name stored by earlier versions of the
// control and stays as it is so that saved forms keep loading.
#include "ControlProperties.h"

#include <array>

namespace velkast::hilitor {

namespace {

using P = ControlProperties;

// The row order is the exchange order and does not follow the dispatch ids: SyntaxMatchCase, 19,
// stands before MultiCommentStart, 10. The array size must match the rows, as a larger one still
// compiles and ends in entries with empty names and a null member pointer.
const std::array<PersistedProperty, 16> kPersistedProperties = {{
    {"CommentColor", "CommentColor", 4, &P::commentColor},
    {"StringColor", "StringColor", 12, &P::stringColor},
    {"ReservedWordColor", "ReservedWordColor", 3, &P::reservedWordColor},
    {"SelectionForeColor", "SelectionForeColor", 1, &P::selectionForeColor},
    {"SelectionBackColor", "SelectionBackColor", 2, &P::selectionBackColor},
    {"BookmarkColor", "BookmarkColor", 7, &P::bookmarkColor},
    {"LeftMargin", "LeftMargin", 8, &P::leftMargin},
    {"SyntaxColoring", "SyntaxColoring", 5, &P::syntaxColoring},
    {"ChangeWords", "ChangeWords", 6, &P::changeWords},
    {"SyntaxMatchCase", "SyntaxMatchCase", 19, &P::syntaxMatchCase},
    {"MultiCommentStart", "MultiCommentStart", 10, &P::multiCommentStart},
    {"MultiCommentEnd", "MultiCommentEnd", 11, &P::multiCommentEnd},
    {"SingleLineCommnt", "SingleLineComment", 9, &P::singleLineComment},
    {"CreateBackup", "CreateBackup", 13, &P::createBackup},
    {"FreezeUpdate", "FreezeUpdate", 14, &P::freezeUpdate},
    {"LeftMarginColor", "LeftMarginColor", 15, &P::leftMarginColor},
}};

void CopyIntoScheme(const ControlProperties& properties, SyntaxScheme& scheme)
{
    scheme.keywordColour = properties.reservedWordColor;
    scheme.commentColour = properties.commentColor;
    scheme.stringColour = properties.stringColor;
    scheme.colouring = properties.syntaxColoring;
    scheme.retype = properties.changeWords;
    scheme.lineComment = properties.singleLineComment;
    scheme.blockStart = properties.multiCommentStart;
    scheme.blockEnd = properties.multiCommentEnd;
}

}  // namespace

std::span<const PersistedProperty> PersistedProperties()
{
    return kPersistedProperties;
}

// Only createBackup is left out, since Save takes it as an argument. The translation must hold a
// callable, because calling an empty std::function throws.
void CopyIntoEngine(const ControlProperties& properties, EditorEngine& engine,
                    const ColourTranslation& translate)
{
    SelectionView& view = engine.View();
    view.selectionForeColour = properties.selectionForeColor;
    view.selectionBackColour = properties.selectionBackColor;
    view.bookmarkColour = translate(properties.bookmarkColor);
    view.leftMarginColour = translate(properties.leftMarginColor);
    // Goes through the setter because that also raises a negative margin to 0, recomputes the text
    // area width and asks for a repaint.
    engine.SetLeftMargin(properties.leftMargin);
    CopyIntoScheme(properties, engine.Store().Scheme());
    // The scheme belongs to the store being edited, this flag to the engine's own; the two differ
    // while another control's store is in use.
    engine.OwnStore().matchCase = properties.syntaxMatchCase;
    // Comes last because ending a freeze rescans the text, which has to find the new scheme in
    // place.
    engine.SetFrozen(properties.freezeUpdate);
}

// Changes the property values only; an engine receives them through CopyIntoEngine.
void TakeLanguageTokens(const LanguageSettings& language, ControlProperties& properties)
{
    properties.singleLineComment = language.lineComment;
    properties.multiCommentStart = language.blockStart;
    properties.multiCommentEnd = language.blockEnd;
    properties.syntaxMatchCase = language.matchCase;
}

}  // namespace velkast::hilitor
