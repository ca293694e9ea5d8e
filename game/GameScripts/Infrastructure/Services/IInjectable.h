#pragma once

// An object that may receive services through its operation Construct (see InjectionTable).
class IInjectable {
public:
    virtual ~IInjectable() = default;
};
