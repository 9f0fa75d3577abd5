// What the fixture form data/Controls.frm becomes in the designer at 96
// pixels per inch (15 twips to the pixel): each site's name, class string
// and place, in the order of the form. Its ActiveX control is the probe
// control of the ActiveX framework's tests.
#pragma once

namespace formport::test {

struct FixtureSite {
    const char* name;
    const char* className;
    int left, top, right, bottom;
};

inline constexpr const char* kProbeLibraryId = "{5E1C0A10-7B3D-4C55-9E21-8A6B0D4F1A01}";
inline constexpr const char* kProbeClassId = "{5E1C0A13-7B3D-4C55-9E21-8A6B0D4F1A01}";

// A frame's controls are placed on the form through the frame.
inline constexpr FixtureSite kControlsFixtureSites[] = {
    {"fraChoice", "Control!Frame", 8, 8, 168, 108},
    {"optChoice_1", "Control!RadioButton", 16, 56, 136, 73},
    {"optChoice_0", "Control!RadioButton", 16, 32, 136, 49},
    {"txtNotes", "Control!TextBox", 184, 8, 384, 73},
    {"cmdOK", "Control!Button", 216, 264, 297, 289},
    {"cmdCancel", "Control!Button", 304, 264, 385, 289},
    {"lblCount", "Control!Label", 184, 84, 257, 101},
    {"chkActive", "Control!CheckBox", 264, 84, 345, 101},
    {"lstItems", "Control!ListBox", 8, 120, 168, 176},
    {"cboKind", "Control!ComboBox", 184, 112, 305, 133},
    {"hsbLevel", "Control!HScroll", 8, 184, 168, 201},
    {"vsbLevel", "Control!VScroll", 376, 84, 393, 165},
    {"imgLogo", "Control!Image", 320, 112, 336, 128},
    {"shpBox", "Shape!RoundRect", 8, 208, 88, 248},
    {"shpDot", "Shape!Circle", 106, 208, 146, 248},
    {"linRule", "Shape!Line", 8, 256, 392, 257},
    {"prbLevel", kProbeClassId, 184, 152, 284, 177},
};

} // namespace formport::test
