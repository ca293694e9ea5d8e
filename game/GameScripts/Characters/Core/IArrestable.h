#pragma once
// A character that arresters can watch and arrest (the spy).
class IArrester;

class IArrestable {
public:
    virtual ~IArrestable() = default;

    // The arrester began to watch it.
    virtual void StartArrestBy(IArrester& arrester) = 0;
    // The arrester no longer watches it.
    virtual void StopArrestBy(IArrester& arrester) = 0;
};
