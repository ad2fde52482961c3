/*
 * Connects C callers to movement prediction and to the movement kernel beneath it. The local
 * movement calls go through `WithClient` to the client's `Prediction`, which receives the current
 * time wherever it needs one. The kernel step and the direction projection take no handle: they
 * work from their arguments alone, under `Guarded`, and leave no client's last error behind.
 */
#include "native/api/with_client.hpp"

using namespace quarne;
using namespace quarne::native;

namespace {

protocol::MovementModeRequest ModeIn(std::uint8_t mode) {
    return EnumIn<protocol::MovementModeRequest>(mode, "movement mode");
}

// The step must last from 1 to `LongestStepMillis` milliseconds, both included. `motion` starts as
// the state in the input, passes through `Step`, and is then written to the output beside the
// displacement, so a caller can feed one output into the next input.
MovementKernelOutput StepKernel(const NativeMovementKernelInput& input) {
    if (input.DeltaMillis < 1 || input.DeltaMillis > kernel::LongestStepMillis)
        throw base::ArgumentOutOfRange("DeltaMillis");
    const kernel::Controls controls{input.Forward, input.Strafe, input.YawMilliradians, ModeIn(input.RequestedMode),
                                    input.JumpRequested != 0};
    auto motion = kernel::MotionOf(input);
    const auto moved = kernel::Step(motion, controls, input.DeltaMillis);

    MovementKernelOutput output{.DisplacementXMillimeters = static_cast<std::int32_t>(moved.X),
                                .DisplacementYMillimeters = static_cast<std::int32_t>(moved.Y),
                                .DisplacementZMillimeters = static_cast<std::int32_t>(moved.Z)};
    kernel::SetMotion(output, motion);
    return output;
}

}  // namespace

std::int32_t zelto_net_local_movement_set_entity(std::uint64_t handle, std::uint64_t entityId) {
    return WithClient(handle, [&](NetworkClient& client) { client.Movement().SetEntity(entityId); });
}

std::int32_t zelto_net_local_movement_rebase(std::uint64_t handle, const NativeLocalMovementRebase* rebase) {
    return WithClient(handle, [&](NetworkClient& client) { client.Movement().Rebase(Required(rebase), Now()); });
}

std::int32_t zelto_net_local_movement_commit(std::uint64_t handle, const NativeLocalMovementCommit* commit) {
    return WithClient(handle, [&](NetworkClient& client) { client.Movement().Commit(Required(commit), Now()); });
}

// The yaw arrives in radians and is quantized here, whereas the kernel step takes milliradians
// directly. An unknown mode raises while the controls are built, before `Prepare` is reached.
std::int32_t zelto_net_local_movement_prepare_input(std::uint64_t handle, std::int8_t forward, std::int8_t strafe,
                                                    float yawRadians, std::uint8_t requestedMode, std::uint8_t jump,
                                                    NativePreparedMovementInput* input) {
    return WithClient(handle, [&](NetworkClient& client) {
        auto& prepared = Output(input);
        const kernel::Controls controls{forward, strafe, kernel::QuantizeYaw(yawRadians), ModeIn(requestedMode),
                                        jump != 0};
        prepared = client.Movement().Prepare(controls, Now());
    });
}

std::int32_t zelto_net_local_movement_reconcile(std::uint64_t handle,
                                                const NativeLocalMovementPresentation* presentation,
                                                LocalMovementCorrection* correction) {
    return WithClient(handle, [&](NetworkClient& client) {
        auto& output = Output(correction);
        const auto result = client.Movement().Reconcile(Required(presentation));
        // Without a correction the caller gets a default record and `ZELTO_NET_NOT_FOUND`, which
        // is an ordinary answer here and not a failure.
        output = result.value_or(LocalMovementCorrection{});
        return FoundIf(result.has_value());
    });
}

std::int32_t zelto_net_movement_kernel_step(const NativeMovementKernelInput* input, MovementKernelOutput* output) {
    return Guarded([&] {
        auto& stepped = Output(output);
        stepped = StepKernel(Required(input));
    });
}

std::int32_t zelto_net_movement_project_direction(std::int8_t forward, std::int8_t strafe, float yawRadians,
                                                  NativeMovementDirection* direction) {
    return Guarded([&] {
        // The velocity is computed for a speed of 1,000,000 and divided by the same number, which
        // turns the kernel's scaled result into a fraction: an X of 600,000 becomes 0.6.
        constexpr std::int64_t Unit = 1'000'000;
        auto& projected = Output(direction);
        const auto scaled = kernel::WantedVelocity({forward, strafe, kernel::QuantizeYaw(yawRadians)}, Unit);
        projected = {static_cast<float>(scaled.X) / Unit, static_cast<float>(scaled.Z) / Unit};
    });
}
