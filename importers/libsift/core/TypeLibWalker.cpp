// The walk itself: the document's head, then the types in index order
// (whole library) or by the work list (one coclass).
#include "TypeLibWalker.h"

#include "WalkFailure.h"

#include <new>

namespace velkast::libsift {

TypeLibWalker::TypeLibWalker(TypeLibrarySource& library, WalkOptions options, std::string& document)
    : library_(library)
    , options_(std::move(options))
    , writer_(document)
{
}

bool TypeLibWalker::WalkLibrary()
{
    // WriteHead has already closed the root element when it fails, so the end tag is not written
    // again here.
    if (!WriteHead())
        return false;
    bool walked = true;
    try {
        WriteTypeInfos();
    } catch (const WalkFailure& failure) {
        errorText_ = failure.text;
        walked = false;
    }
    // Written after a failure too, so the root element is closed; the result and errorText_ tell
    // that the types are incomplete.
    writer_.Markup("</TYPELIB>\n");
    return walked;
}

bool TypeLibWalker::WalkCoclass(const Guid& clsid)
{
    try {
        // The list's presence is what makes Use record types. It is made before the first write,
        // so running out of memory here leaves the document untouched.
        workList_.emplace();
    } catch (const std::bad_alloc&) {
        errorText_ = "Can't allocate enough memory";
        return false;
    }
    if (!WriteHead())
        return false;
    bool walked = true;
    try {
        // Added before the scan, so that a scan cut short still leaves the coclass to be written.
        // The scan then adds the library's enums whether or not the coclass uses them.
        workList_->Add(clsid, static_cast<int>(TypeKind::Coclass));
        ScanEnums();
        WriteWorkList();
    } catch (const WalkFailure& failure) {
        errorText_ = failure.text;
        walked = false;
    }
    writer_.Markup("</TYPELIB>\n");
    return walked;
}

bool TypeLibWalker::WriteHead()
{
    writer_.Markup("<TYPELIB>\n");
    const auto documentation = library_.LibraryDocumentation();
    if (!documentation) {
        errorText_ = "Can't get documentation from the typelib";
        writer_.Markup("</TYPELIB>\n");
        return false;
    }
    libraryName_ = documentation->name;
    writer_.Text("NAME", documentation->name);
    writer_.Text("DESCRIPTION", documentation->description);
    writer_.Text("HELPFILE", documentation->helpFile);
    writer_.Number("HELPCONTEXT", static_cast<std::int32_t>(documentation->helpContext));
    writer_.Number("LATE_BINDING", options_.lateBinding);
    return true;
}

// Unlike in ScanEnums, a type that cannot be had ends the walk here, and those after it are not
// written.
void TypeLibWalker::WriteTypeInfos()
{
    const int count = library_.TypeInfoCount();
    for (int index = 0; index < count; ++index) {
        const auto info = library_.TypeInfo(index);
        if (!info)
            throw WalkFailure {IndexedText("Can't get type info, index=", index)};
        WriteTypeInfo(*info, "TYPEINFO", false);
    }
}

// A failure here ends only the scan: the coclass is still written.
void TypeLibWalker::ScanEnums()
{
    const int count = library_.TypeInfoCount();
    for (int index = 0; index < count; ++index) {
        const auto info = library_.TypeInfo(index);
        if (!info) {
            // The text stays set although WalkCoclass may still answer true, so a non-empty error
            // text alone does not mean that the walk failed.
            errorText_ = IndexedText("Can't get type info, index=", index);
            return;
        }
        const auto attributes = info->Attributes();
        if (!attributes) {
            errorText_ = IndexedText("Can't get type attribute of type info, index=", index);
            return;
        }
        if (attributes->kind == static_cast<int>(TypeKind::Enum))
            workList_->Add(attributes->guid, attributes->kind);
    }
}

// Entries added while a pass runs are reached by the same pass; passes go
// on until one finds nothing pending.
void TypeLibWalker::WriteWorkList()
{
    // A reference to the live list, walked by index with its size read anew each time, because
    // WriteTypeInfo adds entries through Use during the loop.
    auto& entries = workList_->Entries();
    for (bool found = true; found;) {
        found = false;
        for (size_t at = 0; at < entries.size(); ++at) {
            if (!entries[at].pending)
                continue;
            found = true;
            // Cleared before the lookup, so a GUID this library does not know, such as that of a
            // type from another library, is passed over once and does not keep the passes going.
            entries[at].pending = false;
            if (const auto info = library_.TypeInfoOfGuid(entries[at].guid))
                WriteTypeInfo(*info, "TYPEINFO", false);
        }
    }
}

// Only dispinterfaces take the prefix: with the prefix "Dx", a dispinterface Shape becomes
// DxShape, while an interface Shape keeps its name.
std::string TypeLibWalker::TypeName(int kind, const std::string& name) const
{
    return kind == static_cast<int>(TypeKind::Dispatch) ? options_.classPrefix + name : name;
}

// Does nothing in a whole-library walk without a work list, where the types are written by index.
void TypeLibWalker::Use(const Guid& guid, int kind)
{
    if (workList_)
        workList_->Add(guid, kind);
}

} // namespace velkast::libsift
