#pragma once
// Event<Args...>: subscribers are called in subscription order. A raise covers the subscribers present when
// it started: one added during the raise waits for the next raise, and one unsubscribed by its token during the
// raise is still called by it (the removal holds for raises that start later, nested ones included). A scoped
// connection that ends, and Clear, take effect at once, also for a raise under way: the owner of the handler
// may already be gone. A handler that throws ends that raise; the error goes to the raiser's caller.
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

struct EventToken {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const EventToken&) const = default;
};

// Ends a subscription when it goes out of scope (or on Disconnect); from then on the handler is never called,
// not even by a raise under way. Safe if the event is gone first.
class ScopedConnection {
public:
    ScopedConnection() = default;
    ScopedConnection(std::function<void()> disconnect) : disconnect(std::move(disconnect)) {}
    ScopedConnection(ScopedConnection&& other) noexcept : disconnect(std::exchange(other.disconnect, {})) {}
    ScopedConnection& operator=(ScopedConnection&& other) noexcept {
        if (this != &other) {
            Disconnect();
            disconnect = std::exchange(other.disconnect, {});
        }
        return *this;
    }
    ScopedConnection(const ScopedConnection&) = delete;
    ScopedConnection& operator=(const ScopedConnection&) = delete;
    ~ScopedConnection() { Disconnect(); }

    void Disconnect() {
        if (disconnect) std::exchange(disconnect, {})();
    }
    bool Connected() const { return static_cast<bool>(disconnect); }

private:
    std::function<void()> disconnect;
};

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() : state(std::make_shared<State>()) {}
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    EventToken Subscribe(Handler handler) {
        auto slot = std::make_unique<Slot>();
        slot->id = ++state->lastId;
        slot->handler = std::move(handler);
        EventToken token{slot->id};
        state->slots.push_back(std::move(slot));
        return token;
    }

    // False when the token is not subscribed. Raises already under way still call the handler.
    bool Unsubscribe(EventToken token) {
        Slot* slot = Find(*state, token);
        if (!slot || !slot->alive) return false;
        slot->alive = false;
        slot->removedAt = ++state->removals;
        ++state->dead;
        Compact(*state);
        return true;
    }

    [[nodiscard]] ScopedConnection Connect(Handler handler) {
        EventToken token = Subscribe(std::move(handler));
        std::weak_ptr<State> weak = state;
        return ScopedConnection([weak, token] {
            if (auto s = weak.lock()) Drop(*s, token);
        });
    }

    void Raise(Args... args) const {
        std::shared_ptr<State> keep = state;  // a handler may destroy the event's owner
        std::size_t count = keep->slots.size();
        std::uint64_t removalsBefore = keep->removals;
        ++keep->raising;
        struct Exit {
            State& s;
            ~Exit() {
                --s.raising;
                Compact(s);
            }
        } exit{*keep};
        for (std::size_t i = 0; i < count; ++i) {
            Slot* slot = keep->slots[i].get();
            if (slot->alive || (!slot->dropped && slot->removedAt > removalsBefore)) slot->handler(args...);
        }
    }

    std::size_t Count() const { return state->slots.size() - state->dead; }
    bool Empty() const { return Count() == 0; }
    void Clear() {
        for (auto& slot : state->slots) Drop(*state, *slot);
        Compact(*state);
    }

private:
    struct Slot {
        std::uint64_t id = 0;
        // False once removed; a removed slot stays in the list until no raise is under way.
        bool alive = true;
        // Removed so that no raise calls it any more, not even one under way.
        bool dropped = false;
        // For a slot unsubscribed by token: the removal's number; raises that started before it still call it.
        std::uint64_t removedAt = 0;
        Handler handler;
    };
    struct State {
        std::vector<std::unique_ptr<Slot>> slots;
        std::uint64_t lastId = 0;
        // Removals by token so far; a raise notes the count when it starts.
        std::uint64_t removals = 0;
        std::size_t dead = 0;
        int raising = 0;
    };

    static Slot* Find(State& s, EventToken token) {
        for (auto& slot : s.slots) {
            if (slot->id == token.id) return slot.get();
        }
        return nullptr;
    }

    static void Drop(State& s, Slot& slot) {
        slot.dropped = true;
        if (slot.alive) {
            slot.alive = false;
            ++s.dead;
        }
    }

    static void Drop(State& s, EventToken token) {
        if (Slot* slot = Find(s, token)) {
            Drop(s, *slot);
            Compact(s);
        }
    }

    // Slots are freed only outside a raise, so a running handler is never destroyed under itself.
    static void Compact(State& s) {
        if (s.raising > 0 || s.dead == 0) return;
        std::erase_if(s.slots, [](const std::unique_ptr<Slot>& slot) { return !slot->alive; });
        s.dead = 0;
    }

    std::shared_ptr<State> state;
};

}  // namespace engine
