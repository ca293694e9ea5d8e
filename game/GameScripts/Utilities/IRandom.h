#pragma once

// An item of a weighted random pick.
class IRandom {
public:
    virtual ~IRandom() = default;
    virtual float Probability() const = 0;
    virtual void SetProbability(float value) = 0;
};
