#pragma once

#include "engine/prefs/PrefsFile.h"

#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

namespace zembrolt {

/// The thread that writes the preferences. Of the states handed to it, only the newest is written. A write that
/// fails is reported once and tried again every second until it succeeds.
class PrefsWriter {
public:
    explicit PrefsWriter(std::unique_ptr<PrefsFile> file);
    /// Makes one last try at whatever is left.
    ~PrefsWriter();

    void Submit(std::shared_ptr<const PrefsValues> values);
    /// The text that the last good copy is to hold.
    void SubmitLastGoodCopy(std::shared_ptr<const std::string> text);
    /// Has whatever is left tried now, waits for that, and tells whether the newest state is on the disk.
    bool Flush();

private:
    void Run();
    bool HasWork() const { return _pending || _lastGood; }
    void WriteOnce(std::unique_lock<std::mutex>& lock);
    void Report(const std::string& failure);

    const std::unique_ptr<PrefsFile> _file;
    bool _isFailing = false; // Of the writer's thread alone.

    std::mutex _mutex;
    std::condition_variable _changed;
    std::shared_ptr<const PrefsValues> _pending;
    std::shared_ptr<const std::string> _lastGood;
    bool _isFlushWanted = false;
    bool _isStopping = false;
    std::thread _thread;
};

} // namespace zembrolt
