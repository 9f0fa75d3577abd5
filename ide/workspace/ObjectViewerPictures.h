// The pictures of the object viewer's image list: its toolbar buttons and
// the marks of dispatch interfaces, enumerations, constants, properties and
// methods in its lists.
#pragma once

namespace velkast::forms {
class ImageList;
}

namespace velkast::workspace {

// The positions of the pictures in the list that FillViewerImages fills.
enum ViewerPicture : long {
    kOpenPicture = 1,
    kToolboxPicture,
    kProjectPicture,
    kHelpPicture,
    kInterfacePicture,
    kEnumerationPicture,
    kConstantPicture,
    kPropertyPicture,
    kMethodPicture,
};

void FillViewerImages(forms::ImageList& images);

}
