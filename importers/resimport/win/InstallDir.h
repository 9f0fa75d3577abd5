// The folder of the tool's executable, where its "styles" folder lies.
#ifndef INSTALLDIR_H
#define INSTALLDIR_H

#include <string>

// The application's module file name cut before its last backslash (the
// whole name when it has none).
std::string GetInstallDir();

#endif
