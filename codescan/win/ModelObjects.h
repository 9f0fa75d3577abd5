// The COM faces of the project model: each core object is handed to callers
// as a dispatch object that wraps it. A null core object is Nothing.
#pragma once

#include "codescan.h"

#include "clsAllFiles.h"

#include <memory>

namespace codescan::win {

HRESULT NewAllFilesObject(std::shared_ptr<clsAllFiles> files, _clsAllFiles** result);
HRESULT NewOneFileObject(std::shared_ptr<clsOneFile> file, _clsOneFile** result);
HRESULT NewClassObject(std::shared_ptr<clsClassObject> cls, _clsClassObject** result);
HRESULT NewOneItemObject(std::shared_ptr<clsOneItem> item, _clsOneItem** result);

// The ProgID-like name that the objects give as the source of their errors.
inline constexpr const wchar_t* ModelErrorSource = L"CodeScan";

} // namespace codescan::win
