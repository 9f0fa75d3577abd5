// Loading, saving and the clipboard passes of a form.
#include "FormDocument.h"

#include "FormFiles.h"
#include "QPropertyBag.h"
#include "Surface.h"

namespace designpad {

// Members are built in the order the class declares them, and later ones take references to
// earlier ones: formObject_ to attributes_ and controls_, formSet_ to formObject_. Keep that order
// when adding members.
FormDocument::FormDocument(Surface& surface, ActiveXSiteFactory activeXFactory)
    : surface_(surface)
    , attributes_(surface)
    , controls_(surface, std::move(activeXFactory))
    , formObject_(surface, attributes_, controls_)
    , formSet_(surface, formObject_)
{
    formSet_.BuildFromListing(FormObject::Listing(), "Form", -1);
    formSet_.SetClassText("Form");
}

bool FormDocument::ReadForm(std::string text, std::optional<ByteView> sideFile)
{
    surface_.SetLoadingOrPasting(true);
    QPropertyBag bag(BagMode::readFile, std::move(text), sideFile);
    // Each step needs the one before: the text is parsed, then the form's own set is loaded, then
    // the sites are created. The first failure skips the rest; nothing already read is undone
    // here, and the loading flag is lowered either way.
    const bool read = bag.Parse() && formSet_.LoadFromBag(bag) && controls_.CreateAllFromBag(bag, false);
    surface_.SetLoadingOrPasting(false);
    return read;
}

std::optional<FormImage> FormDocument::WriteForm()
{
    QPropertyBag bag(BagMode::writeFile);
    if (!formSet_.SaveToBag(bag))
        return std::nullopt;
    return FormImage {bag.Text(), bag.SideFileImage()};
}

bool FormDocument::Load(const std::string& path)
{
    std::optional<Bytes> text = ReadWholeFile(path);
    bool loaded = false;
    if (text) {
        std::optional<Bytes> side = ReadWholeFile(DtxPathFor(path));
        // The view points into side, so side has to live until ReadForm returns.
        loaded
            = ReadForm(std::string(text->begin(), text->end()), side ? std::optional<ByteView>(*side) : std::nullopt);
    }
    currentFileName_ = loaded ? path : std::string();
    // Reading may have marked the form as changed; the mark is cleared after a failed load too.
    surface_.SetDirty(false);
    return loaded;
}

bool FormDocument::Save(const std::string& path)
{
    const std::string name = path.empty() ? currentFileName_ : path;
    if (name.empty())
        return false;
    // The whole image is made in memory before any file is touched, so a form that cannot be
    // written leaves the disk as it was.
    std::optional<FormImage> image = WriteForm();
    if (!image)
        return false;
    const std::string dtxName = DtxPathFor(name);
    const ByteView text(reinterpret_cast<const std::uint8_t*>(image->text.data()), image->text.size());
    std::optional<std::string> textTemporary = WriteTemporaryFile(name, text);
    if (!textTemporary)
        return false;
    std::optional<std::string> sideTemporary = WriteTemporaryFile(dtxName, image->sideFile);
    if (!sideTemporary) {
        RemoveFile(*textTemporary);
        return false;
    }
    // Only a save under the current name backs up the form file. Passing a path, even the current
    // one, skips this copy.
    if (path.empty() && createBackup)
        MakeBackupCopy(name);
    MakeBackupCopy(dtxName);
    // The side file goes first: if it cannot be put in place, the old form file is left alone.
    if (!ReplaceWithTemporary(*sideTemporary, dtxName) || !ReplaceWithTemporary(*textTemporary, name)) {
        // A temporary that was already renamed is gone by now, which does no harm because
        // RemoveFile ignores errors.
        RemoveFile(*sideTemporary);
        RemoveFile(*textTemporary);
        return false;
    }
    // The mark and the name are settled before the event, so a listener already sees the saved
    // state.
    surface_.SetDirty(false);
    currentFileName_ = name;
    surface_.FireFormSaved(name);
    return true;
}

bool FormDocument::Paste(ByteView block)
{
    surface_.SetLoadingOrPasting(true);
    const bool pasted = controls_.PasteBlock(block, false);
    surface_.SetLoadingOrPasting(false);
    return pasted;
}

bool FormDocument::Duplicate()
{
    std::optional<Bytes> block = controls_.CopySelection();
    // The block goes straight from copying to pasting. A selection that gives no block makes this
    // false.
    return block && controls_.PasteBlock(*block, true);
}

} // namespace designpad
