#pragma once

#include "player/execution_order.hpp"
#include "player/player_contracts.hpp"

#include <optional>

namespace quarne::player {

/// What the player asks for in this frame. One input source writes it, and everyone else reads it.
class PlayerInputState final : public engine::Component, public IPlayerInputSource {
public:
    PlayerInputState() : Component(ExecutionOrder::InputState) {}

    static void Describe(auto& self, auto& json) { json.Field(self.AnalogMovement, "analogMovement"); }

    PlayerInputFrame ReadFrame() const override { return imposed.value_or(written); }
    /// Keeps the count of jump presses, and forgets that the button was held.
    void ClearGameplayInput() override;

    void MoveInput(engine::Vec2 value) { written.Move = value; }
    void LookInput(engine::Vec2 value) { written.Look = value; }
    void SprintInput(bool value) { written.Sprint = value; }
    /// A held button counts as one press.
    void JumpInput(bool value);
    /// Lets go of the button until the next write, without making that write a new press.
    void DropJump() { written.Jump = false; }

    // The same writes, under the names of the input actions whose values they take.
    void OnMove(engine::Vec2 value) { MoveInput(value); }
    void OnLook(engine::Vec2 value) { LookInput(value); }
    void OnJump(bool pressed) { JumpInput(pressed); }
    void OnSprint(bool pressed) { SprintInput(pressed); }

    /// Until `EndImposed`, readers see this movement and nothing else, whatever the source writes.
    void Impose(engine::Vec2 move, bool sprint);
    void EndImposed();
    /// What the source wrote, also while something else is imposed.
    const PlayerInputFrame& WrittenFrame() const { return written; }

    /// Whether a half-pushed stick gives half the speed in the fallback motor.
    bool AnalogMovement = false;

private:
    PlayerInputFrame written;
    std::optional<PlayerInputFrame> imposed;
    bool previousJump = false;
};

}  // namespace quarne::player
