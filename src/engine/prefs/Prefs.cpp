#include "engine/prefs/Prefs.h"

#include "engine/base/Process.h"
#include "engine/prefs/PrefsWriter.h"

namespace zembrolt {
namespace {

struct PrefsState {
    ~PrefsState() { Submit(); }

    void Submit()
    {
        if (!std::exchange(IsTouched, false) || !Writer || Values == Submitted)
            return;
        Submitted = Values;
        Writer->Submit(Values);
    }

    std::filesystem::path Folder;
    PrefsValues Values;
    PrefsValues Submitted;
    PrefsValues LastGood;
    /// What the file held at the start, while it may still become the last good copy.
    std::optional<PrefsValues> LastGoodCandidate;
    bool IsTouched = false;
    std::unique_ptr<PrefsWriter> Writer;
};

const PrefsValues& Values()
{
    return Process::Local<PrefsState>().Values;
}

PrefsValues& EditValues()
{
    auto& state = Process::Local<PrefsState>();
    state.IsTouched = true;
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
    EditValues()[std::string(key)] = std::move(value);
}

void Prefs::DeleteKey(std::string_view key)
{
    EditValues().erase(std::string(key));
}

void Prefs::DeleteAll()
{
    EditValues().clear();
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
        state.Writer->SubmitLastGoodCopy(*std::exchange(state.LastGoodCandidate, std::nullopt));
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
    state.Values = state.Submitted = loaded.Values;
    state.LastGood = loaded.LastGood.value_or(PrefsValues());
    if (loaded.CanRenewLastGoodCopy)
        state.LastGoodCandidate = loaded.Values;
    state.Writer = std::make_unique<PrefsWriter>(std::move(file));
    if (loaded.NeedsWrite)
        state.Writer->Submit(loaded.Values);
}

void Prefs::EndFrame()
{
    Process::Local<PrefsState>().Submit();
}

} // namespace zembrolt
