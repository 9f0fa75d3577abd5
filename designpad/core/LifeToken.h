// LifeToken: lets an outside wrapper (an automation object handed to a
// client) learn that the model object it stands for has been destroyed.
// A copy of the owner gets a token of its own.
#pragma once

#include <memory>

namespace designpad {

class LifeToken {
public:
    LifeToken() = default;
    LifeToken(const LifeToken&) { }
    LifeToken& operator=(const LifeToken&) { return *this; }

    // Expires when the owner of the token is destroyed.
    std::weak_ptr<const void> Watch() const { return alive_; }

private:
    std::shared_ptr<const void> alive_ = std::make_shared<int>(0);
};

} // namespace designpad
