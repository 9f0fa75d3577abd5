// A procedure of the builder's core written as numbered steps under the error
// convention: a failing step goes to the convention's box, whose answer the
// procedure obeys. Retry runs the step again, Ignore goes on with the next
// step, Abort leaves the procedure (later steps do not run).
//
//     ProcedureSteps proc(library.messages.get(), "clsOLEClasses", "MakeTextRepresentations");
//     proc.Step(1, [&] { tlib.Create(...); });
//     if (!proc.Step(2, [&] { ... }))
//         return;
#pragma once

#include <functional>
#include <string>

namespace cbuilder {

class UserMessages;

class ProcedureSteps {
public:
    // beforeAsking runs once for every failure, before the box is shown.
    ProcedureSteps(UserMessages* messages, std::string module, std::string procedure,
                   std::function<void()> beforeAsking = {});

    // Runs step number n unless the procedure was left; false once it was.
    bool Step(int n, const std::function<void()>& statement);

    bool Left() const { return left_; }

private:
    UserMessages* messages_;
    std::string module_;
    std::string procedure_;
    std::function<void()> beforeAsking_;
    bool left_ = false;
};

} // namespace cbuilder
