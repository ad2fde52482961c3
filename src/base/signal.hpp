#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace quarne::base {

/// Keeps one handler subscribed for as long as it lives. It may outlive its signal.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::weak_ptr<bool> activeFlag) : active(std::move(activeFlag)) {}
    Subscription(Subscription&&) noexcept = default;
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            Reset();
            active = std::move(other.active);
        }
        return *this;
    }
    ~Subscription() { Reset(); }

    void Reset() noexcept {
        if (const auto flag = std::exchange(active, {}).lock())
            *flag = false;
    }

    explicit operator bool() const {
        const auto flag = active.lock();
        return flag && *flag;
    }

private:
    std::weak_ptr<bool> active;
};

/// Subscriptions that end together.
class Subscriptions {
public:
    void operator+=(Subscription subscription) {
        if (items.size() == items.capacity())
            std::erase_if(items, [](const Subscription& item) { return !item; });
        items.push_back(std::move(subscription));
    }
    void Clear() { items.clear(); }
    bool Empty() const { return items.empty(); }

private:
    std::vector<Subscription> items;
};

/// An event of one thread. Handlers run in the order of subscription, and an error in one reaches the raiser.
///
/// A handler may subscribe (heard from the next raise on), leave (at once), raise again or destroy the signal.
template <class... Args>
class Signal {
public:
    using Handler = std::function<void(const Args&...)>;

    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;
    ~Signal() { Clear(); }

    Subscription Subscribe(Handler handler) {
        if (!state)
            state = std::make_shared<State>();
        state->Prune();
        const auto& slot = state->Slots.emplace_back(std::make_shared<Slot>(Slot{std::move(handler)}));
        return Subscription(std::shared_ptr<bool>(slot, &slot->Active));
    }

    void Raise(const Args&... args) const {
        ForEachHandler([&](const Handler& handler) { handler(args...); });
    }

    /// For a raiser that calls the handlers itself, such as one that keeps their errors apart.
    void ForEachHandler(const auto& call) const {
        if (!state)
            return;
        const Raising raising(state);
        const auto& slots = raising.Held->Slots;
        for (std::size_t index = 0, count = slots.size(); index < count; ++index) {
            if (slots[index]->Active)
                call(slots[index]->Call);
        }
    }

    bool HasSubscribers() const {
        bool found = false;
        ForEachHandler([&](const Handler&) { found = true; });
        return found;
    }

    /// Ends every subscription.
    void Clear() {
        if (const auto old = std::exchange(state, nullptr)) {
            for (const auto& slot : old->Slots)
                slot->Active = false;
        }
    }

private:
    struct Slot {
        Handler Call;
        bool Active = true;
    };

    struct State {
        std::vector<std::shared_ptr<Slot>> Slots;
        int Depth = 0;

        void Prune() {
            if (Depth == 0)
                std::erase_if(Slots, [](const auto& slot) { return !slot->Active; });
        }
    };

    /// Keeps the slots alive and in place while handlers run.
    struct Raising {
        explicit Raising(std::shared_ptr<State> raised) : Held(std::move(raised)) { ++Held->Depth; }
        ~Raising() {
            --Held->Depth;
            Held->Prune();
        }
        std::shared_ptr<State> Held;
    };

    std::shared_ptr<State> state;
};

}  // namespace quarne::base
