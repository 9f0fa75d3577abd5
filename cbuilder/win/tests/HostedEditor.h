// A real Hilitor editor control in a window of the test's own, as a code
// window holds it, for the builder's tests that work on an editor's text.
// Hilitor must be registered.
#pragma once

#include "BuilderFixture.h"

#include "ControlSite.h"

#include "DispatchDriver.h"

#include <string>

namespace cbuilder::win::testing {

class HostedEditor {
public:
    HostedEditor() = default;
    HostedEditor(const HostedEditor&) = delete;
    HostedEditor& operator=(const HostedEditor&) = delete;
    ~HostedEditor() { Close(); }

    // Creates the host window and the control in it; false on failure.
    bool Open();
    void Close();
    // Loads a file (Windows form) into the editor.
    bool Load(const std::string& fileName);

    const velkast::com::DispatchDriver& Editor() const { return editor_; }
    std::wstring Line(long number);

private:
    HWND host_ = nullptr;
    velkast::com::ComPtr<velkast::activex::ControlSite> site_;
    velkast::com::DispatchDriver editor_;
};

// The builder's test frame with a hosted editor, Hilitor registered.
class BuilderEditorTest : public BuilderTest {
protected:
    static void SetUpTestSuite();
    void TearDown() override;
    // Opens the editor on a file of the test's folder.
    void OpenEditor(const std::string& name);

    HostedEditor hosted_;
    velkast::com::DispatchDriver editor_;
};

} // namespace cbuilder::win::testing
