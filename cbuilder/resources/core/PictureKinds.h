// The three kinds of picture resource as the picture pane handles them:
// what it calls them, how it names new ones and asks for their files, where
// their tree nodes go, the picture type their files must load as, and the
// messages about a wrong file.
#pragma once

#include "ResourceServices.h"

namespace cbuilder::resources {

struct PictureKindTexts {
    PictureKind kind;
    const char* kindText;       // "(bitmap)": the pane's kind label
    const char* baseName;       // "IDB_BITMAP": of a new resource
    const char* insertTitle;    // "Insert bitmap": of the recent-files dialog
    const char* recentSection;  // "Bitmaps": its section of recent_files.ini
    const char* filter;         // of both file dialogs
    const char* groupKey;       // "bmp": the tree's group node
    char keyLetter;             // 'b': of the resource nodes' keys
    short pictureType;          // 1 bitmap, 3 icon: the loaded picture's type
    const char* unableToSet;    // the resource is missing
    const char* wrongType;      // the chosen file is of another kind
};

const PictureKindTexts& PictureKindOf(PictureKind kind);

} // namespace cbuilder::resources
