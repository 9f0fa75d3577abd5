// The resource editor's pictures, one character a pixel.
#include "ResourceEditorPictures.h"

#include "GdiObject.h"

#include <windows.h>

namespace cbuilder::resources {

namespace {

// Builds the editor's images in code from text grids, in which one character stands for one pixel.
// AddResourceEditorPictures walks the Pictures table, has Draw paint each grid into a screen
// bitmap through PixelColour, and adds the result to the image list under the entry's key. An
// entry without rows borrows the open folder's grid. The Transparent colour is both painted for
// background pixels and passed to the list as the mask, so the two uses have to stay equal.
constexpr int Size = 16;
// No colour in PixelColour may equal this magenta, or the pixels painted with it would be masked
// out with the background.
constexpr COLORREF Transparent = RGB(255, 0, 255);

// A grid that is drawn needs all 16 rows with at least 16 characters each, because Draw indexes
// rows[y][x] without checking a length. Rows left out of the initializer are null pointers.
struct Picture {
    const wchar_t* key;
    const char* rows[Size];
};

// '.' is transparent.
COLORREF PixelColour(char pixel)
{
    // The letters are case sensitive: 'y' is a yellow and 'Y' a lighter one, while 'g' is grey and
    // 'G' green.
    switch (pixel) {
    case 'k': return RGB(0, 0, 0);
    case 'w': return RGB(255, 255, 255);
    case 'g': return RGB(128, 128, 128);
    case 's': return RGB(192, 192, 192);
    case 'y': return RGB(240, 200, 64);
    case 'Y': return RGB(255, 236, 150);
    case 'o': return RGB(190, 130, 20);
    case 'r': return RGB(200, 24, 24);
    case 'G': return RGB(40, 160, 50);
    case 'd': return RGB(20, 100, 20);
    case 'b': return RGB(40, 70, 190);
    case 'c': return RGB(140, 200, 250);
    case 'n': return RGB(0, 0, 128);
    // Covers '.' and any other letter without a case, so a mistyped letter shows as a hole in the
    // picture rather than as an error.
    default: return Transparent;
    }
}

const Picture FolderClosed = {FolderClosedPicture,
                              {"................",
                               "................",
                               ".kkkkk..........",
                               "kyyyyyk.........",
                               "kyyyyyykkkkkkkk.",
                               "kYYYYYYYYYYYYYok",
                               "kYyyyyyyyyyyyyok",
                               "kYyyyyyyyyyyyyok",
                               "kYyyyyyyyyyyyyok",
                               "kYyyyyyyyyyyyyok",
                               "kYyyyyyyyyyyyyok",
                               "kYyyyyyyyyyyyyok",
                               "kYyyyyyyyyyyyyok",
                               "kooooooooooooook",
                               "kkkkkkkkkkkkkkkk",
                               "................"}};

// An object of its own because it is used twice: copied into Pictures under its own key, and drawn
// for the entry that has no rows.
const Picture FolderOpen = {FolderOpenPicture,
                            {"................",
                             "................",
                             ".kkkkk..........",
                             "kyyyyyk.........",
                             "kyyyyyykkkkkkk..",
                             "kyykkkkkkkkkkkkk",
                             "kyykYYYYYYYYYYYk",
                             "kykYyyyyyyyyyyk.",
                             "kykYyyyyyyyyyyk.",
                             "kkYyyyyyyyyyyk..",
                             "kkYyyyyyyyyyyk..",
                             "kYyyyyyyyyyyk...",
                             "kYyyyyyyyyyyk...",
                             "kkkkkkkkkkkkk...",
                             "................",
                             "................"}};

// The images are added in this order, each under its entry's key, so renaming a key here also
// means renaming it where the image is asked for. Empty braces, as for "Open", leave all rows
// null, which AddResourceEditorPictures takes as the sign to draw FolderOpen.
const Picture Pictures[] = {
    FolderClosed,
    FolderOpen,
    {ResourcePicture,
     {"................",
      "..kkkkkkkk......",
      "..kwwwwwwkk.....",
      "..kwwwwwwkwk....",
      "..kwwwwwwkkkk...",
      "..kwgggggwwwk...",
      "..kwwwwwwwwwk...",
      "..kwgggggggwk...",
      "..kwwwwwwwwwk...",
      "..kwgggggggwk...",
      "..kwwwwwwwwwk...",
      "..kwgggggggwk...",
      "..kwwwwwwwwwk...",
      "..kkkkkkkkkkk...",
      "................",
      "................"}},
    {L"Open", {}},
    {L"Save",
     {"................",
      ".kkkkkkkkkkkkkk.",
      ".kbkwwwwwwwwkbk.",
      ".kbkwwwwwwwwkbk.",
      ".kbkwwwwwwwwkbk.",
      ".kbkwwwwwwwwkbk.",
      ".kbbkkkkkkkkbbk.",
      ".kbbbbbbbbbbbbk.",
      ".kbbbbbbbbbbbbk.",
      ".kbbbsssssssbbk.",
      ".kbbbskkssssbbk.",
      ".kbbbskkssssbbk.",
      ".kbbbsssssssbbk.",
      ".kkkkkkkkkkkkkk.",
      "................",
      "................"}},
    {L"Delete",
     {"................",
      "................",
      "..rr........rr..",
      "..rrr......rrr..",
      "...rrr....rrr...",
      "....rrr..rrr....",
      ".....rrrrrr.....",
      "......rrrr......",
      "......rrrr......",
      ".....rrrrrr.....",
      "....rrr..rrr....",
      "...rrr....rrr...",
      "..rrr......rrr..",
      "..rr........rr..",
      "................",
      "................"}},
    {L"StringData",
     {"................",
      "................",
      "................",
      "...kkk...k......",
      "......k..k......",
      "...kkkk..kkkk...",
      "..k...k..k...k..",
      "..k...k..k...k..",
      "...kkk.k.kkkk...",
      "................",
      "..nnnnnnnnnnnn..",
      "................",
      "..nnnnnnnnn.....",
      "................",
      "................",
      "................"}},
    {L"Cursor",
     {"................",
      "...k............",
      "...kk...........",
      "...kwk..........",
      "...kwwk.........",
      "...kwwwk........",
      "...kwwwwk.......",
      "...kwwwwwk......",
      "...kwwwwwwk.....",
      "...kwwwwkkkk....",
      "...kwkwwk.......",
      "...kk.kwwk......",
      "...k..kwwk......",
      ".......kwwk.....",
      ".......kkk......",
      "................"}},
    {L"Icon",
     {"................",
      ".kkkkkkkkkkkkkk.",
      ".kwwwwwwwwwwwwk.",
      ".kwwwwyyyywwwwk.",
      ".kwwwyyyyyywwwk.",
      ".kwwyyyyyyyywwk.",
      ".kwwyyyyyyyywwk.",
      ".kwwyyyyyyyywwk.",
      ".kwwyyyyyyyywwk.",
      ".kwwwyyyyyywwwk.",
      ".kwwwwyyyywwwwk.",
      ".kwwwwwwwwwwwwk.",
      ".kkkkkkkkkkkkkk.",
      "................",
      "................",
      "................"}},
    {L"Bitmap",
     {"................",
      ".kkkkkkkkkkkkkk.",
      ".kccccccccccyyk.",
      ".kccccccccccyyk.",
      ".kcccccccccccck.",
      ".kccccGccccccck.",
      ".kcccGGGcccccck.",
      ".kccGGGGGccGcck.",
      ".kcGGGGGGGGGGck.",
      ".kGGGGGGGGGGGGk.",
      ".kddddddddddddk.",
      ".kkkkkkkkkkkkkk.",
      "................",
      "................",
      "................",
      "................"}},
    {L"Menu",
     {"................",
      ".kkkkkkkkkkkkkk.",
      ".ksnnsnnsnnsssk.",
      ".kkkkkkkkkkkkkk.",
      ".kwwwwwwwk......",
      ".kwnnnnnwk......",
      ".kwwwwwwwk......",
      ".kwnnnnwwk......",
      ".kwwwwwwwk......",
      ".kwnnnnnwk......",
      ".kwwwwwwwk......",
      ".kkkkkkkkk......",
      "................",
      "................",
      "................",
      "................"}},
    {L"Include",
     {"................",
      "................",
      "....kk...kk.....",
      "....kk...kk.....",
      ".kkkkkkkkkkkkk..",
      ".kkkkkkkkkkkkk..",
      "...kk...kk......",
      "...kk...kk......",
      "...kk...kk......",
      "kkkkkkkkkkkkk...",
      "kkkkkkkkkkkkk...",
      "..kk...kk.......",
      "..kk...kk.......",
      "................",
      "................",
      "................"}},
    {L"Accel",
     {"................",
      "................",
      "................",
      "..kkkk..........",
      ".kyyyyk.........",
      "kyykkyyk........",
      "kyk..kykkkkkkkk.",
      "kyk..kyyyyyyyyyk",
      "kyykkyykkkkykykk",
      ".kyyyyk....k.k..",
      "..kkkk..........",
      "................",
      "................",
      "................",
      "................",
      "................"}},
};

// Returns a new bitmap that the caller owns. SetPixel works on a device context, so the bitmap has
// to be selected into one before the loop.
velkast::win32::UniqueGdiObject<HBITMAP> Draw(const Picture& picture)
{
    velkast::win32::UniqueGdiObject<HBITMAP> bitmap = velkast::win32::ScreenBitmap(Size, Size);
    velkast::win32::MemoryDeviceContext memory;
    // Locals are destroyed in reverse order, so the selection goes before the device context it
    // was made in. GDI does not delete a bitmap that is still selected into a context.
    velkast::win32::SelectedObject selected(memory.Get(), bitmap.get());
    // y picks the string and x the character in it: for FolderClosed, y = 2 and x = 1 reads 'k'
    // from ".kkkkk.........." and blackens the second pixel of the third row.
    for (int y = 0; y < Size; ++y)
        for (int x = 0; x < Size; ++x)
            SetPixel(memory.Get(), x, y, PixelColour(picture.rows[y][x]));
    return bitmap;
}

} // namespace

void AddResourceEditorPictures(velkast::forms::ImageList& images)
{
    for (const Picture& picture : Pictures) {
        // The toolbar's Open is the open folder of the tree.
        const Picture& drawn = picture.rows[0] ? picture : FolderOpen;
        // The key comes from picture, not from drawn, so the open folder's grid is added a second
        // time under "Open". The bitmap is freed at the end of this statement, so the list must
        // have taken its pixels by the time Add returns.
        images.Add(picture.key, Draw(drawn).get(), Transparent);
    }
}

} // namespace cbuilder::resources
