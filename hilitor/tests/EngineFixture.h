// Test fixture for the editing engine: a fixed-width measurer, an observer
// that records what the engine reports, and an in-memory clipboard.
#pragma once

#include "EditorEngine.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace velkast::hilitor::testing {

// Keeps only the latest values and running totals, so a check that needs a difference must
// remember the earlier count. Single-line repaints leave no trace here, while full repaints are
// counted.
class RecordingObserver : public EngineObserver {
public:
    void CaretMoved(int column, int line) override
    {
        lastColumn = column;
        lastLine = line;
        ++caretMoves;
    }
    // Holds the latest reported value. False is also the initial value, so it does not prove that
    // a report came.
    void ModifiedReported(bool value) override { modified = value; }
    void RepaintAll() override { ++fullRepaints; }
    void RepaintLines(int, int) override {}
    void Beep() override { ++beeps; }

    int lastColumn = 0;
    int lastLine = 0;
    int caretMoves = 0;
    bool modified = false;
    int fullRepaints = 0;
    int beeps = 0;
};

class MemoryClipboard : public Clipboard {
public:
    // Yields no value until SetText is called, which keeps an unused clipboard distinct from one
    // that holds empty text.
    std::optional<std::string> GetText() override { return text; }
    void SetText(std::string_view value) override { text = std::string(value); }

    std::optional<std::string> text;
};

// Characters are 8 pixels wide and lines 16 high; the window shows 10 lines
// of 40 characters right of a 16-pixel margin.
class EngineTest : public ::testing::Test {
protected:
    static constexpr int kCharWidth = 8;
    static constexpr int kLineHeight = 16;

    EngineTest() : engine(measurer, observer, clipboard)
    {
        // This gives a client area of 336 by 160 pixels. The scrolling checks depend on the ten
        // visible lines.
        engine.SetClientSize(16 + 40 * kCharWidth, 10 * kLineHeight);
        engine.FocusGained();
    }

    // Replaces the text without recording anything, caret at line 1.
    void SetLines(const std::vector<std::string>& lines)
    {
        LineStore& store = engine.Store();
        store.Clear();
        for (std::size_t i = 0; i < lines.size(); ++i) {
            LineRecord* record = i == 0 ? store.Get(1) : store.Append();
            record->SetText(lines[i]);
        }
        // Must follow the loop, so that the first Undo of a test cannot reach the set-up.
        store.ResetUndo();
        engine.SetSelection(1, 1, 1, 1, false);
    }

    std::vector<std::string> Lines() const
    {
        std::vector<std::string> lines;
        for (int i = 1; i <= engine.LineCount(); ++i)
            lines.push_back(engine.LineText(i));
        return lines;
    }

    void PlaceCaret(int line, int column) { engine.SetSelection(line, column, line, column, false); }

    void Type(std::string_view text)
    {
        // Where char is signed, bytes from 0x80 up are negative. The cast makes 0xE9 arrive as
        // 233.
        for (char c : text)
            engine.Character(static_cast<unsigned char>(c));
    }

    void Press(int key, bool shift = false, bool ctrl = false) { engine.KeyDown(key, shift, ctrl); }

    TextPosition Caret() const { return {engine.CaretLine(), engine.CaretColumn()}; }

    FixedWidthMeasurer measurer{kCharWidth, kLineHeight};
    RecordingObserver observer;
    MemoryClipboard clipboard;
    // Must stay the last member: members are constructed in declaration order, and the engine is
    // built from the three above.
    EditorEngine engine;
};

// Without the environment variable the path is relative, so the tests must then run from the
// folder that holds "data".
inline std::filesystem::path TestDataPath(const std::string& name)
{
    const char* dir = std::getenv("VELKAST_TEST_DATA");
    return std::filesystem::path(dir ? dir : "data") / name;
}

// A fresh folder for files a test writes, removed afterwards.
class ScratchFolder {
public:
    ScratchFolder()
    {
        // GoogleTest returns null here outside a running test, so this object must be created
        // within one.
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        path_ = std::filesystem::temp_directory_path()
            / (std::string("hilitor-") + info->test_suite_name() + "-" + info->name());
        // Clears what an interrupted earlier run of the same test may have left.
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~ScratchFolder()
    {
        std::error_code error;
        // A test may have taken rights away from the folder, which could stop the removal. The
        // error_code overloads report failure without throwing from the destructor.
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, error);
        std::filesystem::remove_all(path_, error);
    }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }
    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace velkast::hilitor::testing
