/*
 * Carries coroutines across frames. Awaiting a wait hands it to the running routine together with
 * the coroutine to resume, which is always the innermost one. Later polls compare that wait with
 * the clock and resume the coroutine once it is over. An awaited routine passes control back to
 * its caller as it ends, so a chain of them needs just one entry point.
 */
#include "engine/scene/routine.hpp"

#include "engine/scene/guarded.hpp"
#include "engine/scene/running_routine.hpp"

namespace quarne::engine {

void Wait::Suspend(RunningRoutine& routine, std::coroutine_handle<> waiting) {
    routine.Suspend(waiting, std::move(*this));
}

Wait NextFrame() {
    return {.For = Wait::Kind::Frame};
}

Wait NextPhysicsStep() {
    return {.For = Wait::Kind::PhysicsStep};
}

Wait Seconds(double seconds) {
    return {.For = Wait::Kind::ScaledTime, .Seconds = seconds};
}

Wait UnscaledSeconds(double seconds) {
    return {.For = Wait::Kind::UnscaledTime, .Seconds = seconds};
}

Wait Until(std::function<bool()> condition) {
    return {.For = Wait::Kind::Condition, .IsOver = std::move(condition)};
}

std::coroutine_handle<> detail::PromiseBase::ResumeCaller::await_suspend(std::coroutine_handle<>) const noexcept {
    // Going straight to the caller lets it continue within the same Resume. The outermost routine
    // has no caller, and a stopped one must not run on, so both return to Resume through the no-op
    // handle.
    if (Finished.Caller && !Finished.Running->IsStopped())
        return Finished.Caller;
    return std::noop_coroutine();
}

bool RoutineHandle::IsRunning() const {
    const auto running = routine.lock();
    return running && !running->IsStopped();
}

void RoutineHandle::Stop() const {
    if (const auto running = routine.lock())
        running->Stop();
}

RunningRoutine::RunningRoutine(Routine routine, const FrameTime& clock, std::string ownerName)
    : outermost(std::move(routine)), innermost(outermost->frame), time(clock), name(std::move(ownerName)) {
    outermost->frame.promise().Running = this;
}

void RunningRoutine::Stop() {
    stopped = true;
    // A coroutine frame must not be destroyed while it executes; Resume calls this again once
    // control is back.
    if (executing)
        return;
    wait = {};
    outermost.reset();
}

void RunningRoutine::Resume() {
    executing = true;
    innermost.resume();
    executing = false;

    if (outermost->frame.done()) {
        stopped = true;
        // Rethrows an error kept in the outermost promise, if there is one.
        Guarded(name, [&] { outermost->await_resume(); });
    }
    if (stopped)
        Stop();
}

void RunningRoutine::ResumeIfDue(bool afterPhysicsStep) {
    if (stopped || afterPhysicsStep != (wait.For == Wait::Kind::PhysicsStep))
        return;
    try {
        if (IsDue() && !stopped)
            Resume();
    } catch (const std::exception& error) {
        LogCallbackError(name, error);
        Stop();
    }
}

void RunningRoutine::Suspend(std::coroutine_handle<> waiting, Wait next) {
    innermost = waiting;
    wait = std::move(next);
    waitingSince = time;
}

bool RunningRoutine::IsDue() const {
    // A wait begun in frame 10 ends in frame 11 at the earliest, even Seconds(0). Physics waits
    // are exempt, so several steps can follow each other in one frame.
    if (wait.For != Wait::Kind::PhysicsStep && time.Frame == waitingSince.Frame)
        return false;
    switch (wait.For) {
    case Wait::Kind::ScaledTime: return time.Now >= waitingSince.Now + wait.Seconds;
    case Wait::Kind::UnscaledTime: return time.UnscaledNow >= waitingSince.UnscaledNow + wait.Seconds;
    case Wait::Kind::Condition: return wait.IsOver();
    default: return true;
    }
}

}  // namespace quarne::engine
