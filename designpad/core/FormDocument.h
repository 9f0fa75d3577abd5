// FormDocument: one designed form as data: its attributes, its own property
// set, its sites, its file name and the Load, Save and clipboard passes. The
// design surface control holds one; the builder, the importers and the
// database wizard read and write forms through it.
#pragma once

#include "Bytes.h"
#include "Controls.h"
#include "FormAttributes.h"
#include "FormObject.h"
#include "Properties.h"

#include <optional>
#include <string>
#include <string_view>

namespace designpad {

class Surface;

// A form text and the store image of its blobs, as written in one pass.
struct FormImage {
    std::string text;
    Bytes sideFile;
};

class FormDocument {
public:
    explicit FormDocument(Surface& surface, ActiveXSiteFactory activeXFactory = {});

    Properties& FormProperties() { return formSet_; }
    FormAttributes& Attributes() { return attributes_; }
    Controls& Sites() { return controls_; }

    // Reads a form text and its side file's image (none: no side file) into
    // this form; false when the text holds no readable form.
    bool ReadForm(std::string text, std::optional<ByteView> sideFile);
    // Writes the whole form; nothing when a line or a blob cannot be written
    // (the 256th blob of a pass, for instance).
    std::optional<FormImage> WriteForm();

    // Load: the form file and its side file (a side file that cannot be read
    // is absent). The current file name becomes the path, or empty on failure.
    bool Load(const std::string& path);
    // Save: an empty path saves under the current name (with a backup of the
    // old form file when CreateBackup is set); the old side file is always
    // backed up. Both files are written beside their targets first and put in
    // place only when both were written whole.
    bool Save(const std::string& path);

    // The clipboard block of the selected sites (Copy); nothing when it is
    // too large for the block's 16-bit lengths.
    std::optional<Bytes> Copy() const { return controls_.CopySelection(); }
    bool Paste(ByteView block);
    bool Duplicate();

    const std::string& CurrentFileName() const { return currentFileName_; }
    // The surface's own settings were exchanged with its container: the
    // form no longer stands for a file.
    void ForgetFileName() { currentFileName_.clear(); }
    bool createBackup = true;

private:
    Surface& surface_;
    FormAttributes attributes_;
    Controls controls_;
    FormObject formObject_;
    Properties formSet_;
    std::string currentFileName_;
};

} // namespace designpad
