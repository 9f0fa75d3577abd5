// The resource compiler's command line ("rc /fo out.res /i folder
// script.rc") turned into the cross windres's: the bridge runs rc.exe as
// windres, which has the same job with other option names.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace velkast::toolbridge {

struct WindresCommand {
    std::vector<std::string> arguments; // windres's arguments; empty when error is set
    std::string error;                  // what is wrong with the rc command line
    std::string output;                 // the compiled file, as in windres's --output
};

// windres's arguments for rc's: /fo (compiled file, else the script's name
// with ".res"), /i (include folders, searched before those of the Include
// variable, which /x leaves out), /d and /u (symbols), /l (language), /c
// (code page), /v (verbose) and /r (ignored: rc only compiles). Options are
// taken with "/" or "-", in any case, their value glued or as the next word.
// Paths keep their Windows form with slashes for backslashes, so that the
// bridge turns absolute ones into Linux paths and windres reads relative
// ones. The script's own folder is searched last, as rc searches it.
WindresCommand WindresArgumentsForRc(const std::vector<std::string>& rcArguments, std::string_view includeVariable);

} // namespace velkast::toolbridge
