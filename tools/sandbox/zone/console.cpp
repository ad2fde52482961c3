/*
 * Answers a developer's text command with one line of text, and changes neither the player nor the
 * ground it is given. The command is lowercased and split into words, and the first word alone
 * picks the answer. Commands about things the sandbox lacks get a sentence that says so instead of
 * a refusal.
 */
#include "sandbox/zone/console.hpp"

#include "base/text.hpp"
#include "sandbox/refusal.hpp"

namespace quarne::sandbox {
namespace {

double Meters(std::int64_t millimeters) {
    // The cast comes before the division, so the fraction is kept: 1'250 gives 1.25.
    return static_cast<double>(millimeters) / 1'000;
}

std::string DescribeWater(const Pose& pose, const Ground& ground) {
    const auto point = PointOf(pose.Position);
    return base::Format("ground={0:F2} depth={1:F2} mode={2}", Meters(ground.HeightAt(point)),
                        Meters(WaterDepthAt(ground, point)), pose.Mode);
}

}  // namespace

std::string RunConsoleCommand(std::string_view command, const Player& player, const Ground& ground) {
    const auto words = base::SplitWords(base::ToLower(command));
    const auto name = words.empty() ? std::string() : words.front();
    if (name == "whoami") {
        return base::Format("account={0} character={1} name={2} entity={3}", player.Saved.AccountId, player.Saved.Id(),
                            player.Saved.Summary.Name, player.EntityId);
    }
    if (name == "water")
        return DescribeWater(player.Mover.Where(), ground);
    if (name == "speed") {
        return base::Format("The sandbox does not model speed changes: it stays at walk={0:0.#} run={1:0.#} m/s.",
                            Meters(native::kernel::WalkSpeed), Meters(native::kernel::RunSpeed));
    }
    if (name == "permissions" || name == "access")
        return "The sandbox does not model access rights: every account may teleport and use the console.";
    // Only "effect" gets past this line. An empty command is refused here too, since its name is
    // the empty string.
    Require(name == "effect", RejectCode::Malformed);
    return "The sandbox does not model status effects: nothing was changed.";
}

}  // namespace quarne::sandbox
