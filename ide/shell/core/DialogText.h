// The texts around the common dialogs: the filter list in the system's
// NUL-separated form, the folder an open dialog starts in, the walk over the
// files of a multiple selection, and the font dialog's starting height.
#pragma once

#include <string>

namespace velkast::shell {

// "Description|pattern|..." with a "|" appended when missing and every "|"
// turned into a NUL, which gives the list ending in two NULs.
std::string ConvertFilter(const std::string& Filter);

// The folder an open dialog starts in: the remembered folder when there is
// one and InitDir is empty or the current folder, else InitDir.
std::string InitialOpenFolder(const std::string& remembered, const std::string& InitDir,
                              const std::string& currentFolder);

// The text of a dialog's name buffer before its first NUL; the whole buffer
// without surrounding blanks when it holds none.
std::string TextBeforeNul(const std::string& buffer);

// A string without leading and trailing blanks (only the character 32).
std::string TrimBlanks(const std::string& text);

// The height of a logical font for a font of `size` points on a device with
// logPixelsY pixels per inch: the negative of the rounded size times the
// resolution over 72, both roundings to the nearest whole number, halves to
// even.
long FontDialogHeight(double size, int logPixelsY);

// Walks a multiple selection: for one file its full path followed by NULs;
// for several the folder, a NUL, and each name followed by a NUL.
class SelectedFiles {
public:
    // The first full path, "" when the list holds none.
    std::string GetFirstSelectedFile(const std::string& sz);
    // The next full path, "" after the last.
    std::string GetNextSelectedFile();

private:
    std::string remainder_;
    std::string folder_;
};

}
