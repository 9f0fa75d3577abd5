/*
 * Prepares captured program output for a multi-line edit control in a single pass.
 */
#include "CompileOutput.h"

namespace velkast::resimport {

std::string OutputForDisplay(std::string_view output)
{
    std::size_t start = 0;
    while (start < output.size() && static_cast<unsigned char>(output[start]) <= ' ')
        ++start;
    std::string text;
    text.reserve(output.size() - start + 64);
    for (std::size_t i = start; i < output.size(); ++i) {
        // Testing i first keeps output[i - 1] from reading before the text.
        if (output[i] == '\n' && (i == start || output[i - 1] != '\r'))
            text += '\r';
        text += output[i];
    }
    return text;
}

} // namespace velkast::resimport
