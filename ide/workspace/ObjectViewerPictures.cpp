// The object viewer's pictures: the toolbar's from the main window's
// pictures, the list marks drawn here, one character a pixel.
#include "ObjectViewerPictures.h"

#include "MenuPictureArt.h"

#include "ImageList.h"

#include <vector>

namespace velkast::workspace {

namespace {

// The order of the pictures is part of the contract: FillViewerImages appends them as they stand
// here, and ViewerPicture in the header numbers them in the same order. A picture added or moved
// here needs the same change there, or the lists show the wrong marks.
const std::vector<shell::PictureArt>& ListMarkArt()
{
    // Built at the first call and kept for the life of the program, so the reference returned
    // stays valid.
    static const std::vector<shell::PictureArt> art = {
        {L"Interface",
         {"................",
          "................",
          "......kkkk......",
          "....kkccccbk....",
          "...kcccccccbk...",
          "...kccwwccccbk..",
          "..kccwwcccccbk..",
          "..kccccccccbbk..",
          "..kcccccccbbbk..",
          "..kbccccbbbbbk..",
          "...kbbbbbbbbk...",
          "...kkbbbbbbkk...",
          ".....kkkkkk.....",
          "................",
          "................",
          "................"}},
        {L"Enumeration",
         {"................",
          ".kkkkkkkkkkkkk..",
          ".kwwwwwwwwwwwk..",
          ".kwyykwggggwwk..",
          ".kwyykwwwwwwwk..",
          ".kwwwwwwwwwwwk..",
          ".kwyykwggggwwk..",
          ".kwyykwwwwwwwk..",
          ".kwwwwwwwwwwwk..",
          ".kwyykwggggwwk..",
          ".kwyykwwwwwwwk..",
          ".kwwwwwwwwwwwk..",
          ".kkkkkkkkkkkkk..",
          "................",
          "................",
          "................"}},
        {L"Constant",
         {"................",
          "................",
          "................",
          "....kkkkkkkk....",
          "...kyyyyyyyyk...",
          "..kyyYYyyyyyok..",
          "..kyYYyyyyyyok..",
          "..kyyyyyyyyyok..",
          "..kyyyyyyyyook..",
          "...koooooooook..",
          "....kkkkkkkkk...",
          "................",
          "................",
          "................",
          "................",
          "................"}},
        {L"Property",
         {"................",
          "..........kk....",
          ".........kssk...",
          "........ksssgk..",
          ".......ksssgk...",
          "......ksssgk....",
          ".....ksssgk.....",
          "....kwssgk......",
          "...kwwsgk.......",
          "..kmwwgk........",
          ".kmmmkk.........",
          ".kmmk...........",
          ".kkk............",
          "................",
          "................",
          "................"}},
        {L"Method",
         {"................",
          "........k.......",
          ".......kpk......",
          "......kpppk.....",
          ".....kpppppk....",
          "....kppwppppk...",
          "...kppwwpppppk..",
          "....kppppppnk...",
          ".....kppppnk....",
          "......kppnk.....",
          ".......knk......",
          "........k.......",
          "................",
          "................",
          "................",
          "................"}},
    };
    return art;
}

// Takes over the bitmap: the handle is deleted before this returns, so a caller passes a freshly
// made one and must not use it afterwards.
void AddBitmap(forms::ImageList& images, const std::wstring& key, HBITMAP bitmap)
{
    images.Add(key, bitmap, shell::kMenuImageMask);
    // Comes after Add, which still needs the handle. Without it every filled list would leave nine
    // GDI bitmaps behind.
    DeleteObject(bitmap);
}

}

// Expects an empty list, because the pictures are later found by position. The four toolbar
// pictures take 1 to 4 in the order of the calls below, matching kOpenPicture to kHelpPicture.
void FillViewerImages(forms::ImageList& images)
{
    // The toolbar's pictures are those of the main window's commands.
    AddBitmap(images, L"Open", shell::MakeMenuImage(L"Open"));
    AddBitmap(images, L"Toolbox", shell::MakeMenuImage(L"Toolbox"));
    // The key in the list differs from the name of the main window's picture: "OpenProject" is
    // stored as "Project".
    AddBitmap(images, L"Project", shell::MakeMenuImage(L"OpenProject"));
    AddBitmap(images, L"Help", shell::MakeMenuImage(L"Help"));
    // The marks continue the numbering after the toolbar: Interface, the first, becomes 5
    // (kInterfacePicture), and Method, the last, 9 (kMethodPicture).
    for (const shell::PictureArt& picture : ListMarkArt())
        AddBitmap(images, picture.key, shell::MakeArtImage(picture));
}

}
