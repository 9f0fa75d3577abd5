// The frame of the builder's tests inside the IDE's own windows: the main
// window, the workspace window with its CodeScan control as the open project
// and the real document manager handing out code windows with the Hilitor
// editor; the builder's library state is filled from them as the add-in's
// connect fills it, with a builder's folder of the test's own.
#pragma once

#include "DocumentsFixture.h"

#include "LibraryState.h"

#include <memory>
#include <string>

namespace cbuilder::win::testing {

class IdeBuilderTest : public velkast::documents::testing::DocumentsTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Writes the sample project's header and source with these texts and
    // makes the project of the two.
    void MakePair(const std::string& headerText, const std::string& sourceText);
    // A class of the open project as the class tree hands it out, read from
    // the first file of the kind that holds it.
    std::unique_ptr<ClassObject> ClassOf(const std::string& name, std::int16_t fileType = FILETYPE_DEFINITION);
    // The Windows-form name of a file of the test's folder.
    std::string Ansi(const std::filesystem::path& file) const;
    // The editor writes a text's indentation as TABs and ends the file with a
    // line end after its last line, the empty one behind a final line end
    // included: texts are compared without their final line ends.
    static std::string WithoutFinalLineEnds(std::string text);
    // The text of a code window's editor, its lines joined by CR LF.
    static std::string EditorText(velkast::documents::frmDocument& window);
    // A project file of the test's folder as the builder sees it.
    std::shared_ptr<ProjectFile> File(const std::filesystem::path& file);

    LibraryState library;
};

} // namespace cbuilder::win::testing
