#pragma once

#include <string>

namespace zembrolt {

/// Remembers the stored progress, and puts it back if an exception destroys this object. So a start that fails half
/// way leaves none of what its managers wrote.
class SaveRollback {
public:
    SaveRollback();
    SaveRollback(const SaveRollback&) = delete;
    SaveRollback& operator=(const SaveRollback&) = delete;
    ~SaveRollback();

private:
    std::string _userData;
    int _exceptionsInFlight;
};

} // namespace zembrolt
