#pragma once
// A character that arrests the arrestables it watches (the guards).
class IArrestable;

class IArrester {
public:
    virtual ~IArrester() = default;

    virtual void StartArresting(IArrestable& arrestable) = 0;
    virtual void StopArresting(IArrestable& arrestable) = 0;
};
