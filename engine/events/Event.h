#pragma once
// Event<Args...>: subscribers are called in subscription order. A raise covers the subscribers present when
// it started; one added during the raise waits for the next raise, one removed during it is skipped (its
// owner may already be gone). A handler that throws ends that raise; the error goes to the raiser's caller.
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

// Ends a subscription when it goes out of scope (or on Disconnect). Safe if the event is gone first.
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

    bool Unsubscribe(EventToken token) {
        for (auto& slot : state->slots) {
            if (slot->alive && slot->id == token.id) {
                slot->alive = false;
                ++state->dead;
                Compact(*state);
                return true;
            }
        }
        return false;
    }

    [[nodiscard]] ScopedConnection Connect(Handler handler) {
        EventToken token = Subscribe(std::move(handler));
        std::weak_ptr<State> weak = state;
        return ScopedConnection([weak, token] {
            if (auto s = weak.lock()) Unsubscribe(*s, token);
        });
    }

    void Raise(Args... args) const {
        std::shared_ptr<State> keep = state;  // a handler may destroy the event's owner
        std::size_t count = keep->slots.size();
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
            if (slot->alive) slot->handler(args...);
        }
    }

    std::size_t Count() const { return state->slots.size() - state->dead; }
    bool Empty() const { return Count() == 0; }
    void Clear() {
        for (auto& slot : state->slots) {
            if (slot->alive) {
                slot->alive = false;
                ++state->dead;
            }
        }
        Compact(*state);
    }

private:
    struct Slot {
        std::uint64_t id = 0;
        bool alive = true;
        Handler handler;
    };
    struct State {
        std::vector<std::unique_ptr<Slot>> slots;
        std::uint64_t lastId = 0;
        std::size_t dead = 0;
        int raising = 0;
    };

    static void Unsubscribe(State& s, EventToken token) {
        for (auto& slot : s.slots) {
            if (slot->alive && slot->id == token.id) {
                slot->alive = false;
                ++s.dead;
                Compact(s);
                return;
            }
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
