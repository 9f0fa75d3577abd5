// The errors that the project model raises to its callers; the control turns
// them into the automation errors of the same kind.
#pragma once

#include <stdexcept>
#include <string>

namespace codescan {

class ModelError : public std::runtime_error {
public:
    enum class Kind { InvalidArgument, OutOfRange };

    ModelError(Kind kind, const std::string& what) : std::runtime_error(what), kind_(kind) {}
    Kind kind() const { return kind_; }

private:
    Kind kind_;
};

} // namespace codescan
