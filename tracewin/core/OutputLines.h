// The lines the console shows: an event in the Events pane, a debug string
// in the Messages pane, and how much of a full pane goes before the next.
#pragma once

#include <cstddef>
#include <string>

namespace tracewin {

// A pane longer than this loses all but its last kPaneKeep characters
// before the next text is added.
constexpr std::size_t kPaneLimit = 30000;
constexpr std::size_t kPaneKeep = 255;

// How many characters at the start of a pane of textLength characters are
// deleted before the next text goes in.
std::size_t PaneCut(std::size_t textLength);

// The change that texts added to a pane one after the other make to it,
// each after the pane's cut, so that they can go in at once: how much of
// the pane's text goes from its start, and what comes after the rest.
class PaneUpdate {
public:
    explicit PaneUpdate(std::size_t paneLength) : paneLength_(paneLength) {}

    void Add(const std::wstring& text);

    std::size_t DeletedFromStart() const { return deleted_; }
    const std::wstring& Appended() const { return appended_; }

private:
    std::size_t paneLength_;
    std::size_t deleted_ = 0;
    std::wstring appended_;
};

// "Event (" code ") " text CR-LF.
std::wstring EventLine(long code, const std::wstring& text);

// What the Messages or Events pane is handed for an event: a debug string
// (code 8) followed by CR-LF when appendCRLF is set, any other text as it is.
std::wstring ShownText(const std::wstring& text, long code, bool appendCRLF);

} // namespace tracewin
