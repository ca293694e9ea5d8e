#pragma once

// A service that reads its part of the saved record at start-up and writes it before the record is stored.
class ISaveable {
public:
    virtual ~ISaveable() = default;
    virtual void Load() = 0;
    virtual void Save() = 0;
};
