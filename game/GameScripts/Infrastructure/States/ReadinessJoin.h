#pragma once
// The join of the asynchronous start-up services: each reports through Report after setting its readiness;
// the report that finds every one ready runs the action, once.
#include <functional>
#include <vector>

class ReadinessJoin {
public:
    void Reset(std::function<void()> whenAllReady) {
        conditions.clear();
        action = std::move(whenAllReady);
        fired = false;
    }
    void Add(std::function<bool()> isReady) { conditions.push_back(std::move(isReady)); }

    void Report() {
        if (fired) return;
        for (const auto& ready : conditions) {
            if (!ready()) return;
        }
        fired = true;
        // The action may start the join over (its state entered again, which resets it): it runs from a
        // local, so a reset never destroys the function while it runs.
        std::function<void()> run = std::move(action);
        action = nullptr;
        if (run) run();
    }

private:
    std::vector<std::function<bool()>> conditions;
    std::function<void()> action;
    bool fired = false;
};
