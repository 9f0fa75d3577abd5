// The image list that both views of the class tree share: one small
// picture for every index that the nodes use.
#pragma once

#include <windows.h>
#include <commctrl.h>

namespace codescan::win {

class NodeImages {
public:
    NodeImages();
    ~NodeImages();
    NodeImages(const NodeImages&) = delete;
    NodeImages& operator=(const NodeImages&) = delete;

    HIMAGELIST List() const { return list_; }

private:
    HIMAGELIST list_;
};

} // namespace codescan::win
