#include "engine/prefs/Prefs.h"

#include "engine/base/Process.h"
#include "engine/prefs/PrefsWriter.h"

#include <algorithm>
#include <set>

namespace zembrolt {
namespace {

struct PrefsState {
    ~PrefsState() { Submit(); }

    /// Hands the writer the state once it differs from the last one handed over. Only the keys touched since are
    /// compared, and the state is copied once, so a frame that changes one key of very many costs one copy.
    void Submit()
    {
        const bool isChanged = std::exchange(IsTouched, false) && Writer && HasChanged();
        TouchedKeys.clear();
        IsEverythingTouched = false;
        if (!isChanged)
            return;
        Submitted = std::make_shared<const PrefsValues>(Values);
        Writer->Submit(Submitted);
    }

    bool HasChanged() const
    {
        if (!Submitted || IsEverythingTouched)
            return !Submitted || Values != *Submitted;
        return std::ranges::any_of(TouchedKeys, [&](const std::string& key) {
            const auto now = Values.find(key);
            const auto then = Submitted->find(key);
            return (now == Values.end()) != (then == Submitted->end()) ||
                   (now != Values.end() && now->second != then->second);
        });
    }

    std::filesystem::path Folder;
    PrefsValues Values;
    std::shared_ptr<const PrefsValues> Submitted;
    /// The keys set or deleted since the state was last handed over, or all of them.
    std::set<std::string, std::less<>> TouchedKeys;
    bool IsEverythingTouched = false;
    PrefsValues LastGood;
    /// The text of the file at the start, while it may still become the last good copy.
    std::shared_ptr<const std::string> LastGoodCandidate;
    bool IsTouched = false;
    std::unique_ptr<PrefsWriter> Writer;
};

const PrefsValues& Values()
{
    return Process::Local<PrefsState>().Values;
}

PrefsValues& EditValues(std::string_view key)
{
    auto& state = Process::Local<PrefsState>();
    state.IsTouched = true;
    state.TouchedKeys.emplace(key);
    return state.Values;
}

} // namespace

bool Prefs::HasKey(std::string_view key)
{
    return Values().contains(key);
}

std::string Prefs::GetString(std::string_view key)
{
    const auto found = Values().find(key);
    return found == Values().end() ? std::string() : found->second;
}

void Prefs::SetString(std::string_view key, std::string value)
{
    EditValues(key)[std::string(key)] = std::move(value);
}

void Prefs::DeleteKey(std::string_view key)
{
    if (const auto found = Values().find(key); found != Values().end())
        EditValues(key).erase(found);
}

void Prefs::DeleteAll()
{
    auto& state = Process::Local<PrefsState>();
    state.IsTouched = state.IsEverythingTouched = true;
    state.Values.clear();
}

std::string Prefs::GetLastGoodString(std::string_view key)
{
    const PrefsValues& lastGood = Process::Local<PrefsState>().LastGood;
    const auto found = lastGood.find(key);
    return found == lastGood.end() ? std::string() : found->second;
}

void Prefs::KeepLastGoodCopy()
{
    auto& state = Process::Local<PrefsState>();
    if (state.Writer && state.LastGoodCandidate)
        state.Writer->SubmitLastGoodCopy(std::exchange(state.LastGoodCandidate, nullptr));
}

const std::filesystem::path& Prefs::Folder()
{
    return Process::Local<PrefsState>().Folder;
}

bool Prefs::Flush()
{
    auto& state = Process::Local<PrefsState>();
    state.Submit();
    return !state.Writer || state.Writer->Flush();
}

void Prefs::Open(const std::filesystem::path& folder)
{
    auto& state = Process::Local<PrefsState>();
    if (folder.empty())
        return;
    state.Folder = folder;
    auto file = std::make_unique<PrefsFile>(folder);
    PrefsFile::Loaded loaded = file->Load();
    state.Submitted = std::make_shared<const PrefsValues>(std::move(loaded.Values));
    state.Values = *state.Submitted;
    state.LastGood = std::move(loaded.LastGood).value_or(PrefsValues());
    state.LastGoodCandidate = std::move(loaded.RenewedLastGood);
    state.Writer = std::make_unique<PrefsWriter>(std::move(file));
    if (loaded.NeedsWrite)
        state.Writer->Submit(state.Submitted);
}

void Prefs::EndFrame()
{
    Process::Local<PrefsState>().Submit();
}

} // namespace zembrolt
