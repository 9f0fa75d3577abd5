// The form reader over any bytes: the first half is a FORM text, the rest a
// FORMDATA resource; every section's look-ups and every blob are read.
#include "VelkFormText.h"

#include <stddef.h>
#include <stdint.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const size_t textSize = size / 2;
    VelkFormText form;
    if (form.Parse(reinterpret_cast<const char*>(data), textSize)) {
        for (const VelkFormSection& section : form.Sections()) {
            const int line = form.FindProperty("caption", section.firstLine, section.lastLine, false);
            if (line >= 0) {
                VelkReadLong(form.Lines()[line].value.c_str());
                VelkDecodeLineBreaks(form.Lines()[line].value);
                const int end = form.FindNestedEnd(line, section.lastLine);
                if (end >= 0)
                    form.ForgetLines(line, end);
            }
        }
    }
    VelkFormData blobs;
    if (blobs.Parse(data + textSize, size - textSize)) {
        for (unsigned long n = 0; n <= blobs.Count() + 1; ++n) {
            const unsigned char* bytes = nullptr;
            size_t blobSize = 0;
            if (blobs.Blob(n, &bytes, &blobSize) && blobSize)
                (void)(bytes[0] + bytes[blobSize - 1]);
        }
    }
    return 0;
}
