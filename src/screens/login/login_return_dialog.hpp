#pragma once

#include "engine/scene/component.hpp"

#include <string>
#include <string_view>

namespace quarne::screens {

/// Tells a player who was sent back to sign-in why. It lies over everything, and outlasts scene loads until closed.
class LoginReturnDialog final : public engine::Component {
public:
    /// There is one dialog, which gets the new message. A blank one says that the connection was lost.
    static void Show(engine::Engine& engine, std::string_view message);

private:
    void OnCreate() override;
    void OnOverlay() override;
    bool WasDismissedByKey() const;

    std::string shownMessage;
};

}  // namespace quarne::screens
