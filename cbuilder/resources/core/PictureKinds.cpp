// The picture pane's kinds.
#include "PictureKinds.h"

namespace cbuilder::resources {

namespace {

// Keeps one constant row of texts and settings per picture kind and answers a reference to the row
// asked for, which stays valid for the whole run.
constexpr short BitmapPicture = 1;
constexpr short IconPicture = 3;

// The values stand in the order of the PictureKindTexts fields; two texts exchanged by mistake
// would still compile.
constexpr PictureKindTexts Kinds[] = {
    {PictureKind::icon, "(icon)", "IDI_ICON", "Insert icon", "Icons", "Icons (*.ico)|*.ico", "icons", 'i',
     IconPicture, "Unable to set the icon!", "Selected picture file is not an icon!"},
    {PictureKind::bitmap, "(bitmap)", "IDB_BITMAP", "Insert bitmap", "Bitmaps", "Bitmaps (*.bmp)|*.bmp", "bmp", 'b',
     BitmapPicture, "Unable to set the bitmap!", "Selected picture file is not a bitmap!"},
    // A cursor file loads as an icon picture.
    {PictureKind::cursor, "(cursor)", "IDC_CURSOR", "Insert cursor", "Cursors", "Cursors (*.cur)|*.cur", "cur", 'c',
     IconPicture, "Unable to set the cursor!", "Selected picture file is not an cursor!"},
};

} // namespace

const PictureKindTexts& PictureKindOf(PictureKind kind)
{
    // Rows are found by their kind, not by position, so only the first row's place matters.
    for (const PictureKindTexts& texts : Kinds)
        if (texts.kind == kind)
            return texts;
    // A value that matches no row gets the icon texts.
    return Kinds[0];
}

} // namespace cbuilder::resources
