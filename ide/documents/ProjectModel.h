// The open project as the document windows reach it: the workspace
// window's class-tree control and its objects, called by name.
#pragma once

#include "ComPtr.h"
#include "Variant.h"

#include <ole2.h>

#include <string>

namespace velkast::documents {

// The workspace window's class-tree control, or null without one.
IDispatch* ProjectTree();
// The tree's file collection (`files`); raises when there is no tree.
com::Variant ProjectFiles();
// The project's language number (0 C ...).
long ProjectLanguage();
// The project file's full path, "" while none is open.
std::wstring ProjectFileName();

// Project files of the kind a class is looked up in by the form designer.
constexpr long kImplementationFiles = 1;
// The class of that name from the first file of the kind that holds it (the
// file collection's FindClass); null when none does or no tree is there.
com::ComPtr<IDispatch> FindProjectClass(const std::wstring& ClassName, long RetFileType);

}
