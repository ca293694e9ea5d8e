#pragma once
// A person that can follow the spy's gang.
class Gang;

class IGangMember {
public:
    virtual ~IGangMember() = default;

    // The gang it follows, or none.
    virtual ::Gang* Gang() const = 0;
    virtual void Join(::Gang& gang) = 0;
    virtual void LeaveGang() = 0;
    // Stops the member's running movement routine.
    virtual void StopCurrentRoutine() = 0;
};
