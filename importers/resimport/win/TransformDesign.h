// The style-sheet step of the export: the dialog XML of one design turned
// into its form file and its C++ implementation and definition by the
// tool's three style sheets ("styles" beside its executable).
#ifndef TRANSFORMDESIGN_H
#define TRANSFORMDESIGN_H

#include "ExportSink.h"

// An empty form file name makes only the two C++ files (a Visual Basic
// form's form file exists already). The .dtx file is not used here. A
// failure shows its message and ends this design's transforms; a file is
// replaced only by a whole new one.
void TransformDesign(ExportSink& sink, const char* pszDialogXml, const char* pszFormFile, const char* pszDtxFile,
                     const char* pszImplementationFile, const char* pszDefinitionFile);

#endif
