// Helpers of the CodeScan core tests.
#include "TestSupport.h"

#include "PathRules.h"
#include "clsBinaryFile.h"
#include "clsOneFile.h"

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace codescan::test {

// Finds and reads fixture files, builds project-file bytes by hand, gives a test its own folder on
// disk and logs tree calls as text. Num and Str return byte strings that a test can join and hand
// to WriteBytes, at a path taken from ScratchFolder. RecordingTree appends one line per call to
// its calls vector in order of arrival, so a test can compare the sequence as well as the content.
std::string DataPath(const std::string& name)
{
    // Without the variable the path is relative to the working directory: shapes.h becomes
    // data/shapes.h.
    const char* folder = std::getenv("VELKAST_TEST_DATA");
    return std::string(folder ? folder : "data") + "/" + name;
}

std::string SamplePath(const std::string& name)
{
    return DataPath("../../win/tests/data/sample/" + name);
}

std::string ReadBytes(const std::string& path)
{
    // A file that cannot be opened yields an empty string, the same result as an empty file.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void WriteBytes(const std::string& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary);
    out << bytes;
}

std::string Num(std::int32_t number)
{
    clsBinaryFile writer;
    writer.SaveNumeric(number);
    return writer.Bytes();
}

std::string Str(const std::string& text)
{
    // The length in bytes comes first, then the raw text without a terminator: abc becomes Num(3)
    // followed by abc, and an empty text is Num(0) alone.
    return Num(static_cast<std::int32_t>(text.size())) + text;
}

ScratchFolder::ScratchFolder()
{
    static std::atomic<int> counter{0};
    const auto base = std::filesystem::temp_directory_path();
    // The process id keeps test programs running side by side apart, the counter keeps folders
    // within one program apart.
    const auto folder = base / ("codescan-test-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
    // Process ids are reused, so leftovers of an earlier run under the same name have to go first.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    path_ = folder.string() + "/";
}

ScratchFolder::~ScratchFolder()
{
    std::error_code error;
    // The error_code overload reports a file system error instead of throwing; an exception
    // leaving a destructor would end the program.
    std::filesystem::remove_all(path_, error);
}

namespace {

std::string Member(const char* operation, const clsOneItem& item, const clsClassObject& cls, clsOneFile& file)
{
    // For a function Draw of class CShape the line starts "AddFunctionNode CShape::Draw in",
    // followed by the file's name part.
    return std::string(operation) + " " + cls.Name + "::" + item.Name + " in " + FileNamePart(file.FileName());
}

} // namespace

void RecordingTree::AddFileNode(clsOneFile& file)
{
    calls.push_back("AddFileNode " + FileNamePart(file.FileName()));
}

void RecordingTree::RemoveFileNode(clsOneFile& file)
{
    calls.push_back("RemoveFileNode " + FileNamePart(file.FileName()));
}

void RecordingTree::AddClassNode(clsOneFile& file, clsClassObject& cls)
{
    calls.push_back("AddClassNode " + cls.Name + " in " + FileNamePart(file.FileName()));
}

void RecordingTree::AddFunctionNode(clsOneItem& item, clsClassObject& cls, clsOneFile& file)
{
    calls.push_back(Member("AddFunctionNode", item, cls, file));
}

void RecordingTree::AddVariableNode(clsOneItem& item, clsClassObject& cls, clsOneFile& file)
{
    calls.push_back(Member("AddVariableNode", item, cls, file));
}

void RecordingTree::RemoveFunctionNode(clsOneItem& item, clsClassObject& cls, clsOneFile& file)
{
    calls.push_back(Member("RemoveFunctionNode", item, cls, file));
}

void RecordingTree::RemoveVariableNode(clsOneItem& item, clsClassObject& cls, clsOneFile& file)
{
    calls.push_back(Member("RemoveVariableNode", item, cls, file));
}

void RecordingTree::RemoveClassNodes(clsClassObject& cls, clsOneFile& file)
{
    calls.push_back("RemoveClassNodes " + cls.Name + " in " + FileNamePart(file.FileName()));
}

void RecordingTree::CollapseClassNodes()
{
    calls.push_back("CollapseClassNodes");
}

void RecordingTree::PruneEmptyClassNodes()
{
    calls.push_back("PruneEmptyClassNodes");
}

} // namespace codescan::test
