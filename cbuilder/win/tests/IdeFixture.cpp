// The frame of the builder's tests inside the IDE's windows.
#include "IdeFixture.h"

#include "LibraryConnection.h"

#include "clsDocuments.h"

#include "Bstr.h"

#include <fstream>

namespace cbuilder::win::testing {

namespace fs = std::filesystem;

// Connects the builder's library state to the document manager and workspace tree of the IDE's
// test windows. The base fixture is set up first, because the folder and the workspace come from
// it. A test then calls MakePair before ClassOf or File can find its files in the project.
void IdeBuilderTest::SetUp()
{
    DocumentsTest::SetUp();
    fs::create_directories(folder / "builder");
    ConnectLibraryState(library, Ansi(folder / "builder"), static_cast<IDispatch*>(&velkast::documents::Documents()),
                        workspace.tView.Dispatch());
}

void IdeBuilderTest::TearDown()
{
    // The references into the IDE are dropped while its windows still exist.
    library.file.reset();
    library.projectTree.reset();
    library.documents.reset();
    DocumentsTest::TearDown();
}

void IdeBuilderTest::MakePair(const std::string& headerText, const std::string& sourceText)
{
    // Binary mode keeps CR LF as given, and each temporary stream closes its file before
    // MakeProject runs.
    std::ofstream(header, std::ios::binary) << headerText;
    std::ofstream(source, std::ios::binary) << sourceText;
    MakeProject();
}

std::unique_ptr<ClassObject> IdeBuilderTest::ClassOf(const std::string& name, std::int16_t fileType)
{
    std::shared_ptr<ProjectFile> file = library.projectTree->files().FindClass_File(name, fileType);
    return file ? file->GetClass(name) : nullptr;
}

std::string IdeBuilderTest::Ansi(const fs::path& file) const
{
    return velkast::com::AnsiFromWide(file.wstring());
}

std::string IdeBuilderTest::WithoutFinalLineEnds(std::string text)
{
    // Strips repeatedly, so "a\r\n\r\n" becomes "a".
    while (text.size() >= 2 && text.compare(text.size() - 2, 2, "\r\n") == 0)
        text.resize(text.size() - 2);
    return text;
}

std::string IdeBuilderTest::EditorText(velkast::documents::frmDocument& window)
{
    std::string text;
    const long count = window.Editor().LineCount();
    for (long line = 1; line <= count; ++line)
        text += (line > 1 ? "\r\n" : "") + velkast::com::AnsiFromWide(window.Editor().Line(line));
    return text;
}

std::shared_ptr<ProjectFile> IdeBuilderTest::File(const fs::path& file)
{
    return library.projectTree->files().FindFile(Ansi(file));
}

} // namespace cbuilder::win::testing
