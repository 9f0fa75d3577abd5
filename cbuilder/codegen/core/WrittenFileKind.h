// What the project wizard does with a file a type's wizard wrote: the
// project file type it joins the project as, and whether it stands in for
// the makefile or the resource script the builder would otherwise write.
#pragma once

#include <cstdint>
#include <string_view>

namespace velkast::codegen {

struct WrittenFileKind {
    // 1 implementation, 2 header, 3 form, 4 other; 0 when the file is not
    // added to the project.
    std::int16_t fileType = 0;
    bool isMakefile = false;
    bool isResourceScript = false;
};

// The kind is the text after the first "." of the file's name (after the
// last "\"), in upper case: "CPP", "H", "FORM", "DEF", "RC" and "MAK" are
// known. A name without a known kind is still taken as a makefile when the
// whole path holds "GNUMakefile" (exact case).
WrittenFileKind KindOfWrittenFile(std::string_view path);

} // namespace velkast::codegen
