// The frame of the COM export's native tests: the builder's native library
// state (a folder of the test's own) with CodeScan's core as the project
// model, the code editor's engine behind the document manager, the type
// table from the builder's resource script, a recording type library writer
// and a table of earlier libraries; and the fixture project "ledger" of
// tests/data, made as project.txt describes it.
#pragma once

#include "NativeLibrary.h"

#include "EngineDocuments.h"
#include "ParsedProject.h"
#include "RecordingTypeLib.h"
#include "TableTypeLibReader.h"

#include "clsOLEClasses.h"
#include "clsOLEParams.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace cbuilder::comexport::testing {

// The type table of the builder's resource script.
const clsOLEParams& TypeTable();

class ComExportTest : public cbuilder::testing::NativeLibraryTest {
protected:
    void SetUp() override;

    // A copy of a fixture project of tests/data, made as its project.txt
    // says, with the MinGW back-end chosen.
    ParsedProject& OpenFixture(const std::string& dataFolder, const std::string& projectFile);
    // The ledger, with the library an earlier build left.
    ParsedProject& OpenLedger();
    // A project "demo.vkp" of files the test writes, made as manifest says
    // (the project.txt form), with the MinGW back-end's settings written.
    ParsedProject& OpenWritten(const std::map<std::string, std::string>& files, const std::string& manifest);
    // The ledger's library as an earlier build left it: older than every
    // source, with ids for Deposit and the Changed event.
    void GiveLedgerAnEarlierLibrary();
    // The names of the test folder's files whose bytes differ from those of
    // the same name in a folder of the test data.
    std::vector<std::string> FilesDifferingFrom(const std::string& dataFolder);
    std::int64_t WriteTime(const std::string& name) { return os_->LastWriteTime(Path(name)).value_or(-1); }
    // A file of the comexport test data.
    static std::string ComExportData(const std::string& relativePath);

    // The services of one pass: writers that record into log, the reader
    // of earlier libraries, and the resource script's touch counted.
    ComExportServices Services(const std::string& failingCall = {});
    // A build step as the build runs it.
    void RunPass(const std::string& failingCall = {});
    // The classes of a gathering (with ExtractCOMOnly as the build or the
    // wizard gathers).
    std::unique_ptr<clsOLEClasses> Gather(bool ExtractCOMOnly);

    // The header's text loaded into the shared file object, and a member read
    // from the declaration at that line.
    void LoadText(const std::string& text);
    clsOLEMEthod MemberAt(const std::string& name, std::int32_t line);

    EngineDocuments* engine_ = nullptr;
    ParsedProject* parsed_ = nullptr;
    std::shared_ptr<RecordingTypeLib::Log> log_ = std::make_shared<RecordingTypeLib::Log>();
    TableTypeLibReader reader_;
    int resourceTouches_ = 0;
};

} // namespace cbuilder::comexport::testing
