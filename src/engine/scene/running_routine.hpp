/*
 * Holds a started routine's outermost coroutine, the handle to resume next and the wait that holds
 * it back.
 */
#pragma once

#include "engine/scene/frame_time.hpp"
#include "engine/scene/routine.hpp"

#include <string>

namespace quarne::engine {

/// A started routine, with the routines that it awaits.
class RunningRoutine {
public:
    RunningRoutine(Routine routine, const FrameTime& clock, std::string ownerName);

    bool IsStopped() const { return stopped; }
    void Stop();

    void Resume();
    void ResumeIfDue(bool afterPhysicsStep);
    void Suspend(std::coroutine_handle<> waiting, Wait next);

private:
    bool IsDue() const;

    std::optional<Routine> outermost;
    std::coroutine_handle<> innermost;
    const FrameTime& time;
    std::string name;
    Wait wait;
    FrameTime waitingSince;
    // While this is set, Stop only marks the routine, and Resume frees the coroutine afterwards.
    bool executing = false;
    bool stopped = false;
};

}  // namespace quarne::engine
