// The resource editor's picture pane: one icon, bitmap or cursor with its
// name, its file and a preview; new pictures copied into the project's
// "Res" folder, another file for a picture, and deleting one.
#include "frmResourceEditor.h"

#include "NewResources.h"
#include "PictureCopy.h"
#include "PictureKinds.h"
#include "ResEditDialog.h"
#include "ResourcePaneLayouts.h"

#include "DialogHandler.h"
#include "RecentFileDialog.h"
#include "UtilsPaths.h"

#include "AnsiText.h"

#include "mdlCommonDialog.h"

#include <memory>

namespace cbuilder::resources {

using velkast::forms::ControlLayout;
using win::Ansi;
using win::Wide;

namespace {

// The pane's design, in twips.
constexpr double FieldLeft = 120;
constexpr double ButtonWidth = 555;
constexpr double RowHeight = 315;
constexpr double PreviewTop = 2250;
constexpr double PreviewWidth = 3120;
constexpr double PreviewHeight = 1140;
// The room the bitmap image leaves below itself.
constexpr double BelowImage = 480;
// An inch is 1440 twips or 2540 HIMETRIC units, so a picture 2540 units wide comes out at 1440
// twips.
constexpr double TwipsPerHimetric = 1440.0 / 2540.0;

// Any kind other than bitmap or cursor becomes icon, so a caller must rule out non-picture kinds
// first. The overload that takes a PictureKind, called by its qualified name elsewhere, gives that
// kind's texts and expected picture type instead.
PictureKind PictureKindOf(ResourceKind kind)
{
    return kind == ResourceKind::bitmap ? PictureKind::bitmap
         : kind == ResourceKind::cursor ? PictureKind::cursor
                                        : PictureKind::icon;
}

// A null picture, or one that is not an OlePicture, counts as type 0; LoadPictureOfKind compares
// the result with the type its kind expects.
short PictureType(const std::shared_ptr<ResourcePicture>& picture)
{
    const auto* ole = dynamic_cast<const OlePicture*>(picture.get());
    return ole ? ole->Type() : 0;
}

velkast::com::ComPtr<IPicture> PreviewOf(const std::shared_ptr<ResourcePicture>& picture)
{
    return velkast::com::ComPtr<IPicture>(PictureObject(picture));
}

} // namespace

std::vector<ControlLayout> frmResourceEditor::PicturePaneControls()
{
    // 4100 is only a starting pane width; pctPicRes_Resize works the row out again from the real
    // width with the same layout function.
    const double buttonLeft = PaneFieldRowLayout(4100, FieldLeft).buttonLeft;
    const double fieldWidth = PaneFieldRowLayout(4100, FieldLeft).fieldWidth;
    return {{&txtPicResType, L"txtPicResType", L"", FieldLeft, 120, 2000, 255, &pctPicRes},
            {&Label1, L"Label1", L"&Resource name:", FieldLeft, 480, 2000, 255, &pctPicRes},
            {&txtPicResName, L"txtPicResName", nullptr, FieldLeft, 750, fieldWidth, RowHeight, &pctPicRes},
            {&cmdPicResNumeric, L"cmdPicResNumeric", L"1,2,3", buttonLeft, 750, ButtonWidth, RowHeight, &pctPicRes},
            {&Label2, L"Label2", L"&Picture file:", FieldLeft, 1200, 2000, 255, &pctPicRes},
            {&txtPicResFileName, L"txtPicResFileName", L"", FieldLeft, 1470, fieldWidth, RowHeight, &pctPicRes},
            {&cmdPicResChangePicture, L"cmdPicResChangePicture", L"...", buttonLeft, 1470, ButtonWidth, RowHeight,
             &pctPicRes},
            {&lblPicResPreview, L"lblPicResPreview", L"Preview:", FieldLeft, 1950, 2000, 255, &pctPicRes},
            {&pctPicResPreview, L"pctPicResPreview", L"pctPicResPreview", FieldLeft, PreviewTop, PreviewWidth, PreviewHeight,
             &pctPicRes},
            {&imgPicResBitmap, L"imgPicResBitmap", L"imgPicResBitmap", FieldLeft, PreviewTop, PreviewWidth, PreviewHeight,
             &pctPicRes}};
}

void frmResourceEditor::WirePicturePane()
{
    // The preview box takes its size from its picture, while the image stretches its picture to
    // the control, so ResizeBitmapImage has to choose the image's size.
    pctPicResPreview.AutoSize = true;
    imgPicResBitmap.Stretch = true;
    imgPicResBitmap.BorderStyle = velkast::forms::vbFixedSingle;
    cmdPicResNumeric.SetToolTipText(L"Make include constant");
    txtPicResName.Change = [this] { HandleEvent("txtPicResName_Change", [this] { txtPicResName_Change(); }); };
    // A name picked from the list arrives before the field shows it.
    txtPicResName.Click = [this] {
        HandleEvent("txtPicResName_Click", [this] {
            ShowPickedItem(txtPicResName);
            txtPicResName_Change();
        });
    };
    txtPicResName.GotFocus = [this] { EnterTextBox(); };
    cmdPicResNumeric.Click = [this] { HandleEvent("cmdPicResNumeric_Click", [this] { cmdPicResNumeric_Click(); }); };
    cmdPicResChangePicture.Click = [this] {
        HandleEvent("cmdPicResChangePicture_Click", [this] { cmdPicResChangePicture_Click(); });
    };
    pctPicRes.Resize = [this] { pctPicRes_Resize(); };
}

// The name is passed without the key letter that tree keys carry. Kinds that are not pictures give
// null, which callers must expect.
clsResPicture* frmResourceEditor::FindPicture(ResourceKind kind, const std::string& name)
{
    clsResEdit& model = Model();
    switch (kind) {
    case ResourceKind::icon: return model.m_icons.Find(name);
    case ResourceKind::bitmap: return model.m_bitmaps.Find(name);
    case ResourceKind::cursor: return model.m_cursors.Find(name);
    default: return nullptr;
    }
}

// The lookup goes by the key ShowPicture left in the Tag, not by the name being typed. The key is
// one letter plus the name, so a letter followed by "Logo" looks up "Logo". The letter is dropped
// and currentKind_ picks the collection, so the two must stay in step.
clsResPicture* frmResourceEditor::ShownPicture()
{
    const std::wstring& key = txtPicResType.Tag;
    if (key.empty())
        return nullptr;
    return FindPicture(currentKind_, Ansi(key.substr(1)));
}

void frmResourceEditor::ShowPicture(clsResPicture& resource, const std::wstring& key)
{
    // The list is refilled before the name is set, the same order as in cmdPicResNumeric_Click, so
    // the field ends up showing the resource's name.
    FillSymbolicValues(txtPicResName);
    txtPicResName.SetText(Wide(resource.Name));
    txtPicResFileName.SetCaption(Wide(resource.FileName));
    ShowPicturePreview(resource.Picture(), resource.Kind());
    txtPicResType.SetCaption(Wide(cbuilder::resources::PictureKindOf(resource.Kind()).kindText));
    // Renaming, changing and deleting all find their picture through this key, so until it is set
    // they still refer to the one shown before.
    txtPicResType.Tag = key;
}

// The box and the image share one place on the pane. Bitmaps go to the image, which can be scaled;
// icons and cursors go to the box. The control not in use is emptied and hidden, so no old picture
// stays behind.
void frmResourceEditor::ShowPicturePreview(const std::shared_ptr<ResourcePicture>& picture, PictureKind kind)
{
    if (kind == PictureKind::bitmap) {
        pctPicResPreview.SetPicture({});
        // Puts the box back to its design rectangle, since AutoSize may have fitted it to an
        // earlier icon or cursor.
        pctPicResPreview.Move(FieldLeft, PreviewTop, PreviewWidth, PreviewHeight);
        pctPicResPreview.SetVisible(false);
        imgPicResBitmap.SetPicture(PreviewOf(picture));
        ResizeBitmapImage(imgPicResBitmap.Picture());
        imgPicResBitmap.SetVisible(true);
    } else {
        pctPicResPreview.SetPicture(PreviewOf(picture));
        pctPicResPreview.SetVisible(true);
        imgPicResBitmap.SetPicture({});
        imgPicResBitmap.SetVisible(false);
    }
}

void frmResourceEditor::ResizeBitmapImage(IPicture* picture)
{
    // These stay 0 for a null picture, so BitmapImageSize is then asked about a picture of no
    // size.
    OLE_XSIZE_HIMETRIC width = 0;
    OLE_YSIZE_HIMETRIC height = 0;
    if (picture) {
        picture->get_Width(&width);
        picture->get_Height(&height);
    }
    // The height is measured from the top of the preview label. With the label at 1950 and a pane
    // 4000 high, the room is 4000 - 1950 - 480 = 1570; an image that high starting at 2250 ends at
    // 3820. The width limit passed below is that of the file field.
    const double room = pctPicRes.ScaleHeight() - lblPicResPreview.Top() - BelowImage;
    const ImageSize size =
        BitmapImageSize(width * TwipsPerHimetric, height * TwipsPerHimetric, room, txtPicResFileName.Width());
    imgPicResBitmap.Move(imgPicResBitmap.Left(), imgPicResBitmap.Top(), size.width, size.height);
}

void frmResourceEditor::txtPicResName_Change()
{
    const std::string name = Ansi(txtPicResName.Text());
    // Nothing happens while code fills the field, or while it is empty, so the user can clear the
    // name before typing another without renaming the resource.
    clsResPicture* resource = filling_ || name.empty() ? nullptr : ShownPicture();
    if (!resource)
        return;
    if (NameRefused(name, true)) {
        // Writing the old name back can raise Change again; filling_ makes that nested call return
        // at once.
        filling_ = true;
        txtPicResName.SetText(Wide(resource->Name));
        filling_ = false;
        return;
    }
    // Only a real difference marks the resource as changed; picking the same name again leaves its
    // Dirty flag alone.
    if (name != resource->Name) {
        resource->Name = name;
        MarkResourceChanged(resource->Dirty);
    }
    RenameNode(txtPicResType.Tag, name);
    EnableSaveButton();
}

void frmResourceEditor::cmdPicResNumeric_Click()
{
    const std::string name = Ansi(txtPicResName.Text());
    if (filling_ || name.empty() || NameRefused(name, false))
        return;
    // Refilling the list and restoring the text must not count as a rename, so filling_ covers
    // both. The symbol is a separate copy, so the name written back is exactly the one read from
    // the field.
    filling_ = true;
    std::string symbol = name;
    InsertNewIncludeData(symbol, false);
    FillSymbolicValues(txtPicResName);
    txtPicResName.SetText(Wide(name));
    filling_ = false;
}

// Null means failure and the user has already been told, so callers just return. A file that
// cannot be loaded and a picture of the wrong type get different messages, and only the first
// names the file.
std::shared_ptr<ResourcePicture> frmResourceEditor::LoadPictureOfKind(const std::string& file, PictureKind kind,
                                                                      const std::string& cannotLoad,
                                                                      const std::string& wrongType)
{
    std::shared_ptr<ResourcePicture> picture = pictures_.LoadPicture(file, kind);
    if (!picture) {
        library_.ShowMessage(cannotLoad + file);
        return nullptr;
    }
    if (PictureType(picture) != cbuilder::resources::PictureKindOf(kind).pictureType) {
        library_.ShowMessage(wrongType);
        return nullptr;
    }
    return picture;
}

void frmResourceEditor::InsertNewPicture(PictureKind pctType)
{
    clsResEdit& model = Model();
    // Each case passes its own typed collection, from which the template takes the resource class
    // to create.
    switch (pctType) {
    case PictureKind::icon: InsertNewPictureInto(model.m_icons, pctType); break;
    case PictureKind::bitmap: InsertNewPictureInto(model.m_bitmaps, pctType); break;
    case PictureKind::cursor: InsertNewPictureInto(model.m_cursors, pctType); break;
    }
}

// The file is copied into "Res" before anything is added: a copy that
// fails adds nothing.
template <class Resource>
void frmResourceEditor::InsertNewPictureInto(ResourceCollection<Resource>& collection, PictureKind pctType)
{
    const PictureKindTexts& texts = cbuilder::resources::PictureKindOf(pctType);
    const std::int64_t owner = library_.documents ? library_.documents->GetMainWindow() : 0;
    const std::string file = win::AskForRecentFile(
        {texts.filter, library_.builderFolder + "\\recent_files.ini", texts.recentSection, texts.insertTitle}, owner);
    if (file.empty())
        return;
    // The picture is loaded from the chosen file before any copying, so an unreadable or wrong
    // file never reaches "Res".
    std::shared_ptr<ResourcePicture> picture = LoadPictureOfKind(
        file, pctType, "Can not load picture file ", "This is not correct picture type (invalid format)");
    if (!picture)
        return;
    const NewResourceName<Resource> chosen = ChooseNewResourceName(collection, texts.baseName);
    const PictureCopy copy = CopyIntoResFolder(*library_.os, file, library_.ProjectFolder());
    if (copy.outcome == PictureCopy::folderMissing) {
        library_.ShowMessage("Unable to create directory " + copy.path);
        return;
    }
    if (copy.outcome == PictureCopy::failed) {
        library_.ShowMessage("Unable to copy the file!");
        return;
    }
    // DeletePicture only flags a resource and leaves it in the collection. When the chosen name
    // comes with such a resource, it is revived here instead of a second one being added; the
    // assignments below then serve both cases.
    Resource* resource = chosen.deleted;
    if (!resource)
        resource = &collection.Add(std::make_unique<Resource>(ResourceServices{*library_.os, project_, pictures_}),
                                   chosen.name);
    resource->Deleted = false;
    resource->Name = chosen.name;
    resource->FileName = copy.path;
    resource->SetPicture(std::move(picture));
    MarkResourceChanged(resource->Dirty);
    std::string symbol = chosen.name;
    InsertNewIncludeData(symbol, false);
    // The node key is the kind's letter plus the name, the form ShownPicture takes apart again.
    ShowNewResourceNode(Wide(texts.groupKey), std::string(1, texts.keyLetter) + chosen.name, chosen.name);
}

void frmResourceEditor::cmdPicResChangePicture_Click()
{
    clsResPicture* resource = ShownPicture();
    // Without this test PictureKindOf would treat any other kind as an icon.
    if (currentKind_ != ResourceKind::icon && currentKind_ != ResourceKind::bitmap &&
        currentKind_ != ResourceKind::cursor)
        return;
    const PictureKind kind = PictureKindOf(currentKind_);
    const PictureKindTexts& texts = cbuilder::resources::PictureKindOf(kind);
    std::wstring filter = Wide(texts.filter);
    const std::string file =
        Ansi(velkast::shell::OpenDialog(this, filter, L"Select picture", Wide(library_.os->CurrentFolder()), L"", false));
    // A cancelled dialog or the file already in use ends quietly. The null test has to come before
    // FileName is read; a missing resource is reported just below.
    if (file.empty() || (resource && EqualIgnoringCase(file, resource->FileName)))
        return;
    if (!resource) {
        library_.ShowMessage(texts.unableToSet);
        return;
    }
    // Loading comes before the copy question, so the user is not asked about a file that cannot be
    // used.
    std::shared_ptr<ResourcePicture> picture =
        LoadPictureOfKind(file, kind, "Unable to load picture file ", texts.wrongType);
    if (!picture)
        return;
    // An empty result means the copy failed and its message was shown. Otherwise it holds the
    // original path or that of the copy. Up to here the resource is untouched, so each early
    // return leaves it as it was.
    const std::optional<std::string> path = AskToCopyFile(file);
    if (!path)
        return;
    resource->FileName = *path;
    txtPicResFileName.SetCaption(Wide(*path));
    resource->SetPicture(std::move(picture));
    // The local pointer was moved into the resource, so the preview must read the picture back
    // from there.
    ShowPicturePreview(resource->Picture(), kind);
    pctPicRes.Tag = L"1";
    MarkResourceChanged(resource->Dirty);
}

// A file that already lies in the project folder or its "Res" keeps its
// path; a copy that cannot be made changes nothing.
std::optional<std::string> frmResourceEditor::AskToCopyFile(const std::string& sFile)
{
    const std::string projectFolder = library_.ProjectFolder();
    // The question is asked only when a copy is offered; a "no" keeps the file where it is and
    // still counts as success.
    if (!OffersCopyIntoRes(sFile, projectFolder) ||
        !win::AskYesNo("Do you want to copy this file into local RES directory?"))
        return sFile;
    const PictureCopy copy = CopyIntoResFolder(*library_.os, sFile, projectFolder);
    if (copy.outcome == PictureCopy::folderMissing) {
        library_.ShowMessage("Unable to create directory " + copy.path);
        return std::nullopt;
    }
    if (copy.outcome == PictureCopy::failed) {
        library_.ShowMessage("Unable to copy the file!");
        return std::nullopt;
    }
    return copy.path;
}

void frmResourceEditor::DeletePicture()
{
    clsResPicture* resource = ShownPicture();
    velkast::forms::Node* node = NodeOfKey(txtPicResType.Tag);
    // All three are needed before asking: the resource to flag, the node to remove and the parent
    // group to show afterwards.
    if (!resource || !node || !node->Parent())
        return;
    if (!win::AskYesNoDefaultNo("Do you want to delete " + resource->Name + "?"))
        return;
    // The group is fetched first because the node cannot be used once it has been removed from the
    // tree.
    velkast::forms::Node* group = node->Parent();
    // The resource stays in the collection, so the pointer is still good for marking the change
    // below, and InsertNewPictureInto can use the entry again.
    resource->Deleted = true;
    tvTreeView.RemoveNode(node->Key());
    MarkResourceChanged(resource->Dirty);
    // The pane still shows the deleted picture, so the selection and the presentation move to its
    // group.
    group->Select();
    MakePresentation(group);
}

// The fields take up the change in width while the buttons keep theirs and only shift sideways;
// tops and heights stay as they are.
void frmResourceEditor::pctPicRes_Resize()
{
    const PaneFieldRow row = PaneFieldRowLayout(pctPicRes.ScaleWidth(), FieldLeft);
    // The casts give the braced list a single element type, which could not be deduced from
    // pointers to two different control classes.
    for (velkast::forms::Control* field : {static_cast<velkast::forms::Control*>(&txtPicResName),
                                           static_cast<velkast::forms::Control*>(&txtPicResFileName)})
        field->Move(FieldLeft, field->Top(), row.fieldWidth, field->Height());
    for (velkast::forms::CommandButton* button : {&cmdPicResNumeric, &cmdPicResChangePicture})
        button->Move(row.buttonLeft, button->Top(), ButtonWidth, button->Height());
}

} // namespace cbuilder::resources
