/*
 * Saves preferences on a thread of its own, so that callers hand over a state and go on without
 * waiting for the disk. Submit and SubmitLastGoodCopy replace what is queued under the mutex and
 * wake Run, which has WriteOnce write it with the mutex released. Flush, which the destructor also
 * uses, makes its caller wait until a pass of Run that began after the request has ended.
 */
#include "engine/prefs/PrefsWriter.h"

#include "engine/base/Log.h"

namespace zembrolt {
namespace {

constexpr std::chrono::seconds RetryPeriod{1};

} // namespace

// The thread member is declared last, so everything that Run touches exists before it starts.
PrefsWriter::PrefsWriter(std::unique_ptr<PrefsFile> file) : _file(std::move(file)), _thread([this] { Run(); }) {}

PrefsWriter::~PrefsWriter()
{
    Flush();
    {
        const std::scoped_lock lock(_mutex);
        // Set only after the flush, since Run returns on seeing it without writing what is left.
        _isStopping = true;
    }
    _changed.notify_all();
    _thread.join();
}

void PrefsWriter::Submit(std::shared_ptr<const PrefsValues> values)
{
    {
        const std::scoped_lock lock(_mutex);
        _pending = std::move(values);
    }
    _changed.notify_all();
}

void PrefsWriter::SubmitLastGoodCopy(std::shared_ptr<const std::string> text)
{
    {
        const std::scoped_lock lock(_mutex);
        _lastGood = std::move(text);
    }
    _changed.notify_all();
}

bool PrefsWriter::Flush()
{
    std::unique_lock lock(_mutex);
    _isFlushWanted = true;
    _changed.notify_all();
    _changed.wait(lock, [this] { return !_isFlushWanted; });
    return !_pending;
}

void PrefsWriter::Run()
{
    const auto isUrgent = [this] { return _isFlushWanted || _isStopping; };
    std::unique_lock lock(_mutex);
    for (;;) {
        // After a failure a new submission does not cut the pause short; only a flush or a stop
        // does.
        if (_isFailing)
            _changed.wait_for(lock, RetryPeriod, isUrgent);
        else
            _changed.wait(lock, [&] { return HasWork() || isUrgent(); });
        if (_isStopping)
            return;

        // A flush that is asked for during this write may be about a newer state, so it waits for the next.
        const bool answersFlush = _isFlushWanted;
        if (HasWork())
            WriteOnce(lock);
        if (answersFlush) {
            _isFlushWanted = false;
            _changed.notify_all();
        }
    }
}

void PrefsWriter::WriteOnce(std::unique_lock<std::mutex>& lock)
{
    // These copies keep the values alive while the mutex is free, and show afterwards whether
    // something newer took their place.
    const auto state = _pending;
    const auto lastGood = _lastGood;
    bool isStateWritten = false;
    std::string failure;

    lock.unlock();
    try {
        if (state)
            _file->Write(*state);
        // Set before the second write, so that if only the last good copy fails, the state is not
        // written again.
        isStateWritten = true;
        if (lastGood)
            _file->WriteLastGoodCopy(*lastGood);
    } catch (const std::exception& error) {
        failure = error.what();
    }
    Report(failure);
    lock.lock();

    // What was handed over during the write is still to be written.
    if (isStateWritten && _pending == state)
        _pending.reset();
    if (!_isFailing && _lastGood == lastGood)
        _lastGood.reset();
}

void PrefsWriter::Report(const std::string& failure)
{
    const bool wasFailing = std::exchange(_isFailing, !failure.empty());
    if (_isFailing && !wasFailing)
        Log::Error("The preferences could not be saved, and will be tried again: {}", failure);
    else if (wasFailing && !_isFailing)
        Log::Warning("The preferences are being saved again");
}

} // namespace zembrolt
