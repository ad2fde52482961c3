#pragma once

/// When each of the player's components runs within a frame, lowest first.
///
/// Input is written before anything reads it, the look yaw is settled before the character moves relative to it, the
/// bridge reconciles the pose that this frame's input led to, and the animator sees the result of it all.
namespace quarne::player::ExecutionOrder {

inline constexpr int ReplicatedWorld = -9000;
inline constexpr int InputRouter = -320;
inline constexpr int InputSource = -310;
inline constexpr int InputState = -300;
inline constexpr int CameraController = -210;
inline constexpr int Locomotion = -200;
inline constexpr int ModelBinding = -180;
inline constexpr int ViewController = -170;
inline constexpr int CorrectionPresentation = -150;
inline constexpr int BodyFacing = -120;
inline constexpr int InputBridge = -100;
inline constexpr int AnimatorDriver = 50;
inline constexpr int KeyCapture = 32000;

}  // namespace quarne::player::ExecutionOrder
