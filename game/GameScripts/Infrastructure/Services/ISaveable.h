#pragma once

// A service that reads its part of the saved record at start-up and writes it before the record is stored.
class ISaveable {
public:
    // Saving runs in rounds, in this order; within a round, in registration order.
    enum class SaveRound {
        CopiesIntoRecord,  // copies its state into the shared record
        WritesRecord,      // stores the record, once every other saveable has copied its state into it
    };

    virtual ~ISaveable() = default;
    virtual void Load() = 0;
    virtual void Save() = 0;
    virtual SaveRound SaveOrder() const { return SaveRound::CopiesIntoRecord; }
};
