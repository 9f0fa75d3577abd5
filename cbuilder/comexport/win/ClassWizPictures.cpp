// The COM export windows' pictures, one character a pixel.
#include "ClassWizPictures.h"

#include "ClassWizNodes.h"

#include "RowsPicture.h"

#include <string>

namespace cbuilder::comexport {

namespace {

// Draws the 16 by 16 pictures of the class tree and of the parameter buttons from text held in the
// source. Each picture is an array of 16 strings, and PictureAt turns an image index into one of
// them. AddClassWizPictures walks the indexes in order and fills an image list with a transparent
// colour, while ParameterButtonPicture draws a single picture over the button face colour. Both
// hand the rows and this size to DrawRowsPicture. The compiler refuses a 17th row, but it checks
// neither a missing row, which becomes a null pointer, nor the length of a string, so keep 16 rows
// of 16 characters.
constexpr int Size = 16;

using Rows = const char* [Size];

// Stands in for an index without a picture of its own, so that the indexes after it keep their
// places in the list.
const Rows Blank = {"................", "................", "................", "................",
                    "................", "................", "................", "................",
                    "................", "................", "................", "................",
                    "................", "................", "................", "................"};

// The project: a server box, closed and open.
const Rows Project = {"................",
                      "................",
                      "..kkkkkkkkkkkk..",
                      "..kssssssssssk..",
                      "..kswwwwwwwwgk..",
                      "..kswbbbbbbwgk..",
                      "..kswbccccbwgk..",
                      "..kswbccccbwgk..",
                      "..kswbbbbbbwgk..",
                      "..kswwwwwwwwgk..",
                      "..ksgggggggggk..",
                      "..kkkkkkkkkkkk..",
                      "....kssssssk....",
                      "..kkkkkkkkkkkk..",
                      "................",
                      "................"};
// Differs from Project only in the middle of the screen, rows 6 and 7 counted from 0, where cccc
// becomes YYYY. Change the outline in both pictures together, or the box seems to jump when the
// node opens.
const Rows ProjectOpen = {"................",
                          "................",
                          "..kkkkkkkkkkkk..",
                          "..kssssssssssk..",
                          "..kswwwwwwwwgk..",
                          "..kswbbbbbbwgk..",
                          "..kswbYYYYbwgk..",
                          "..kswbYYYYbwgk..",
                          "..kswbbbbbbwgk..",
                          "..kswwwwwwwwgk..",
                          "..ksgggggggggk..",
                          "..kkkkkkkkkkkk..",
                          "....kssssssk....",
                          "..kkkkkkkkkkkk..",
                          "................",
                          "................"};
// A class: a coloured block with its interface's lollipop.
const Rows Class = {"................",
                    "..........kkk...",
                    ".........kwwwk..",
                    ".........kwwwk..",
                    "..........kkk...",
                    "...........k....",
                    "..kkkkkkkkkkkk..",
                    "..kYYYYYYYYYok..",
                    "..kYyyyyyyyyok..",
                    "..kYyyyyyyyyok..",
                    "..kYyyyyyyyyok..",
                    "..kYyyyyyyyyok..",
                    "..kYyyyyyyyyok..",
                    "..kooooooooook..",
                    "..kkkkkkkkkkkk..",
                    "................"};
// A method or property: a purple-blue diamond.
const Rows Member = {"................",
                     "................",
                     ".......k........",
                     "......kck.......",
                     ".....kcbbk......",
                     "....kcbbbbk.....",
                     "...kcbbbbbbk....",
                     "..kcbbbbbbbbk...",
                     "...kbbbbbbnk....",
                     "....kbbbbnk.....",
                     ".....kbbnk......",
                     "......knk.......",
                     ".......k........",
                     "................",
                     "................",
                     "................"};
// A parameter: a small green square.
const Rows Parameter = {"................",
                        "................",
                        "................",
                        "................",
                        "....kkkkkkkk....",
                        "....kGGGGGGk....",
                        "....kGwGGGdk....",
                        "....kGGGGGdk....",
                        "....kGGGGGdk....",
                        "....kGGGGGdk....",
                        "....kGdddddk....",
                        "....kkkkkkkk....",
                        "................",
                        "................",
                        "................",
                        "................"};
// An event: a yellow lightning bolt.
const Rows Event = {"................",
                    ".........kkkk...",
                    "........kYYk....",
                    ".......kYYk.....",
                    "......kYYk......",
                    ".....kYYkkkkk...",
                    "....kYYYYYYk....",
                    "...kkkkkYYk.....",
                    ".......kYk......",
                    "......kYk.......",
                    ".....kYk........",
                    "....kYk.........",
                    "...kYk..........",
                    "...kk...........",
                    "................",
                    "................"};

// A plus sign. It fills rows and columns 2 to 13, leaving a margin of two pixels on every side, as
// Remove does, so the two buttons look equally large.
const Rows Add = {"................",
                  "................",
                  "......kkkk......",
                  "......kGGk......",
                  "......kGGk......",
                  "......kGGk......",
                  "..kkkkkGGkkkkk..",
                  "..kGGGGGGGGGGk..",
                  "..kGGGGGGGGGGk..",
                  "..kkkkkGGkkkkk..",
                  "......kGGk......",
                  "......kGGk......",
                  "......kGGk......",
                  "......kkkk......",
                  "................",
                  "................"};
// A diagonal cross, the same when mirrored left to right or top to bottom; an edit to one arm has
// to be made in all four.
const Rows Remove = {"................",
                     "................",
                     "..kk........kk..",
                     "..krk......krk..",
                     "...krk....krk...",
                     "....krk..krk....",
                     ".....krkkrk.....",
                     "......krrk......",
                     "......krrk......",
                     ".....krkkrk.....",
                     "....krk..krk....",
                     "...krk....krk...",
                     "..krk......krk..",
                     "..kk........kk..",
                     "................",
                     "................"};
// An arrow whose head widens by one pixel on each side per row, from kk in row 2 to the full
// twelve pixels in row 7, above a shaft six pixels wide.
const Rows Up = {"................",
                 "................",
                 ".......kk.......",
                 "......kbbk......",
                 ".....kbbbbk.....",
                 "....kbbbbbbk....",
                 "...kbbbbbbbbk...",
                 "..kkkkbbbbkkkk..",
                 ".....kbbbbk.....",
                 ".....kbbbbk.....",
                 ".....kbbbbk.....",
                 ".....kbbbbk.....",
                 ".....kkkkkk.....",
                 "................",
                 "................",
                 "................"};
// Up turned upside down: row r here is row 15 - r there, so the tip in row 13 matches row 2 and
// the wide row 8 matches row 7. Keep the two in step when either is edited.
const Rows Down = {"................",
                   "................",
                   "................",
                   ".....kkkkkk.....",
                   ".....kbbbbk.....",
                   ".....kbbbbk.....",
                   ".....kbbbbk.....",
                   ".....kbbbbk.....",
                   "..kkkkbbbbkkkk..",
                   "...kbbbbbbbbk...",
                   "....kbbbbbbk....",
                   ".....kbbbbk.....",
                   "......kbbk......",
                   ".......kk.......",
                   "................",
                   "................"};

// The list's pictures by index; the places nothing shows stay blank.
const Rows* PictureAt(long index)
{
    // The result points at arrays that last as long as the program and is never null, so a caller
    // may dereference it unchecked. A new picture needs a case here, and an index no higher than
    // IMAGE_EVENT to be reached by the loop in AddClassWizPictures.
    switch (index) {
    case IMAGE_ROOT: return &Project;
    case IMAGE_ROOT_EXPANDED: return &ProjectOpen;
    case IMAGE_CLASS: return &Class;
    case IMAGE_MEMBER: return &Member;
    case IMAGE_PARAMETER: return &Parameter;
    case IMAGE_EVENT: return &Event;
    default: return &Blank;
    }
}

} // namespace

// Expects an empty list: the pictures are added from index 1 upwards, and only then does a
// picture's place in the list agree with its IMAGE_ number.
void AddClassWizPictures(velkast::forms::ImageList& images)
{
    // Blank places are added as well; skipping one would move each later picture down by one. The
    // keys follow the index, p1 for the first and p2 for the second. The drawn bitmap is a
    // temporary that lives to the end of the statement, so its handle is good for the Add call
    // only.
    for (long index = 1; index <= IMAGE_EVENT; ++index)
        images.Add(L"p" + std::to_wstring(index), velkast::win32::DrawRowsPicture(*PictureAt(index), Size).get(),
                   velkast::win32::RowsPictureTransparent);
}

// The caller owns the returned bitmap and has to keep it for as long as a button shows it. The
// face colour is read at the time of the call, so a change of the system colours needs a new
// picture.
velkast::win32::UniqueGdiObject<HBITMAP> ParameterButtonPicture(ParameterButton button)
{
    // The order must follow the values of ParameterButton, since the enumerator is used directly
    // as the subscript: 0 gives Add, 1 Remove, 2 Up and 3 Down. Nothing checks the range, so a new
    // enumerator needs its picture added at the matching place.
    const Rows* const pictures[] = {&Add, &Remove, &Up, &Down};
    return velkast::win32::DrawRowsPicture(*pictures[static_cast<int>(button)], Size, GetSysColor(COLOR_BTNFACE));
}

} // namespace cbuilder::comexport
