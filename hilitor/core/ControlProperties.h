// The editor control's persisted properties: their values with the defaults
// of a new control, and the table that names them in the order they are
// exchanged with a property bag or stream, with their dispatch ids and types.
#pragma once

#include "EditorEngine.h"
#include "LanguageSetup.h"

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace velkast::hilitor {

struct ControlProperties {
    Colour commentColor = 0x008000;
    Colour stringColor = 0x0000FF;
    Colour reservedWordColor = 0x800000;
    Colour selectionForeColor = 0xFFFFFF;
    Colour selectionBackColor = 0x800000;
    Colour bookmarkColor = 0xFF8000;
    std::int32_t leftMargin = 16;
    bool syntaxColoring = true;
    bool changeWords = true;
    bool syntaxMatchCase = false;
    std::string multiCommentStart = "/*";
    std::string multiCommentEnd = "*/";
    std::string singleLineComment = "//";
    bool createBackup = false;
    bool freezeUpdate = false;
    Colour leftMarginColor = 0xC0C0C0;
};

// Which member of ControlProperties a persisted property is; the member's
// type is the property's type (a Colour is a COLORREF, an int32 a Long).
using PropertyField =
    std::variant<Colour ControlProperties::*, std::int32_t ControlProperties::*,
                 bool ControlProperties::*, std::string ControlProperties::*>;

struct PersistedProperty {
    std::string_view persistedName;
    std::string_view propertyName;
    int dispatchId;
    PropertyField field;
};

// In exchange order, after the stock Font, ForeColor and BackColor.
std::span<const PersistedProperty> PersistedProperties();

// Maps a system colour to plain RGB; the control supplies the platform's.
using ColourTranslation = std::function<Colour(Colour)>;

// Hands every property to a new engine: colours and margin to its view,
// tokens, colours and switches to the scheme of the store it shows, the
// match-case flag to its own store, and the frozen state.
void CopyIntoEngine(const ControlProperties& properties, EditorEngine& engine,
                    const ColourTranslation& translate);

// Init's part of the properties: the language's comment tokens and its
// match-case switch (ChangeWords keeps its value).
void TakeLanguageTokens(const LanguageSettings& language, ControlProperties& properties);

}  // namespace velkast::hilitor
