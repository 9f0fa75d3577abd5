// The fixture of the documents' tests under Wine: the real editor, class
// tree, design surface and Scanrep registered; a main window and a workspace
// window; a copy of the sample project's sources in a folder of the test's
// own; and a recording add-in in the current add-in slot.
#pragma once

#include "RecordingAddIn.h"

#include "frmDocument.h"
#include "frmMain.h"
#include "frmProjectEx.h"

#include "ComApartment.h"
#include "ComPtr.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace velkast::documents::testing {

namespace fs = std::filesystem;

inline constexpr wchar_t kTitle[] = L"VelkastDocumentsTests";

class DocumentsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite();
    void SetUp() override;
    void TearDown() override;

    // Makes the project "sample.vkp" of shapes.h and shapes.cpp in the folder.
    void MakeProject();
    // Opens a file in a visible code window through the document manager.
    frmDocument& Open(const fs::path& file);
    // Types the text into the code window's editor, as keys would.
    static void Type(frmDocument& code, const std::wstring& text);
    // Lets window messages and timers run for about that long.
    static void Wait(unsigned milliseconds);

    static std::string FileText(const fs::path& file);
    // Takes the write permission, which the platform shows as the read-only attribute.
    static void MakeReadOnly(const fs::path& file);

    velkast::testing::ComApartment apartment;
    fs::path folder, header, source, notes;
    shell::frmMain main;
    shell::frmProjectEx workspace;
    com::ComPtr<RecordingAddIn> addIn;
};

}
