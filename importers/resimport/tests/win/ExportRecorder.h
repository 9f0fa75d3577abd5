// An export sink that keeps what the style-sheet step reported, in order.
#ifndef EXPORTRECORDER_H
#define EXPORTRECORDER_H

#include "ExportSink.h"

#include <string>
#include <vector>

// Copies each reported message and added file into a vector of its kind, so a test can compare
// them after the export; the order between a message and a file is not kept.
struct RecordedMessage
{
    UINT id;
    std::string argument; // "" for none
    bool operator==(const RecordedMessage& other) const { return id == other.id && argument == other.argument; }
};

struct RecordedFile
{
    std::string path;
    int kind;
    bool operator==(const RecordedFile& other) const { return path == other.path && kind == other.kind; }
};

class ExportRecorder : public ExportSink
{
public:
    void ShowMessage(UINT messageId, const char* pszArgument) override
    {
        // A std::string cannot be built from a null pointer, so a missing argument is stored as ""
        // and compares equal to an empty one.
        messages.push_back({messageId, pszArgument ? pszArgument : ""});
    }
    void AddFileToProject(const char* pszPath, int nKind) override { files.push_back({pszPath, nKind}); }

    std::vector<RecordedMessage> messages;
    std::vector<RecordedFile> files;
};

#endif
