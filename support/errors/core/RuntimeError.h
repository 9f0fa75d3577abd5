// A run-time error as the error convention knows it: a number and its text.
// Thrown by any step of a procedure and handed to the shared error handler.
#pragma once

#include <stdexcept>
#include <string>

namespace velkast::errors {

class RuntimeError : public std::runtime_error {
public:
    RuntimeError(long number, const std::string& description)
        : std::runtime_error(description), number_(number) {}

    long Number() const { return number_; }
    std::string Description() const { return what(); }

private:
    long number_;
};

}
