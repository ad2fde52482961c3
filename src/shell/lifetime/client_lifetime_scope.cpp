/*
 * Runs a repeatable phase that owns its teardowns. `Begin` raises the generation, `Register`
 * collects work under it, and `End` announces the ending, runs the work and reports completion.
 * `Registration` holds only a weak reference, so disposing it after the teardown is gone does
 * nothing.
 */
#include "shell/lifetime/client_lifetime_scope.hpp"

#include "base/errors.hpp"
#include "base/format.hpp"
#include "base/text.hpp"

#include <algorithm>

namespace quarne::shell {
namespace {

// The slot is emptied before the call, so a teardown that disposes its own registration finds
// nothing and cannot run twice.
void RunOnce(ClientLifetimeScope::Teardown& teardown) {
    if (const auto pending = std::exchange(teardown, nullptr))
        pending();
}

bool IsPending(const std::shared_ptr<ClientLifetimeScope::Teardown>& teardown) {
    return *teardown != nullptr;
}

}  // namespace

void ClientLifetimeScope::Registration::Dispose() const {
    if (const auto registered = teardown.lock())
        RunOnce(*registered);
}

ClientLifetimeScope::ClientLifetimeScope(std::string scopeName) : name(std::move(scopeName)) {
    if (base::IsBlank(name))
        throw base::InvalidArgument("name", "Lifetime scope name is required.");
}

std::size_t ClientLifetimeScope::RegistrationCount() const {
    return static_cast<std::size_t>(std::ranges::count_if(teardowns, IsPending));
}

void ClientLifetimeScope::Begin() {
    if (active)
        throw base::InvalidOperation(base::Format("Lifetime scope '{0}' is already active.", name));
    active = true;
    Started.Raise(++generation);
}

void ClientLifetimeScope::End() {
    if (!active)
        return;
    const auto endingGeneration = generation;
    Ending.Raise(endingGeneration);
    // Listeners of `Ending` can still register work for this ending. From here on, `Register` runs
    // a teardown at once, so none is added to the list being emptied.
    active = false;
    for (auto remaining = std::exchange(teardowns, {}); !remaining.empty(); remaining.pop_back()) {
        try {
            RunOnce(*remaining.back());
        } catch (const std::exception&) {
            continue;  // What it was to release is going away, and the others must still have their turn.
        }
    }
    Ended.Raise(endingGeneration);
}

void ClientLifetimeScope::Renew() {
    End();
    Begin();
}

ClientLifetimeScope::Registration ClientLifetimeScope::Register(Teardown teardown) {
    if (!teardown)
        throw base::InvalidArgument("teardown");
    if (!active) {
        teardown();
        return {};
    }
    // Drops entries that were disposed early, which would otherwise pile up in a long phase.
    std::erase_if(teardowns, std::not_fn(IsPending));
    return Registration(teardowns.emplace_back(std::make_shared<Teardown>(std::move(teardown))));
}

}  // namespace quarne::shell
