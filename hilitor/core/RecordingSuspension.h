// Suspends undo recording around the control's programmatic edits (setting
// the selected text or a line, replacing, jumping to a line), so that those
// changes are never undone by the user's Undo.
#pragma once

namespace velkast::hilitor {

class LineStore;

// Saves the store's recording flag in one flag shared by the whole process
// and clears it; the destructor writes the saved flag back. Only the
// outermost of nested suspensions saves and restores, so an operation that
// runs another suspended operation does not leave recording switched off.
class RecordingSuspension {
public:
    explicit RecordingSuspension(LineStore& store);
    ~RecordingSuspension();
    RecordingSuspension(const RecordingSuspension&) = delete;
    RecordingSuspension& operator=(const RecordingSuspension&) = delete;

private:
    LineStore& store_;
};

}  // namespace velkast::hilitor
