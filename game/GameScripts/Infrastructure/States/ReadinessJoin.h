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
        if (action) action();
    }

private:
    std::vector<std::function<bool()>> conditions;
    std::function<void()> action;
    bool fired = false;
};
