/*
 * Counts the grants under way by the use count of one shared pointer, so copying or dropping a
 * token needs no bookkeeping of its own.
 */
#include "core/utils/PendingGrant.h"

#include "engine/base/Process.h"
#include "engine/base/Signal.h"

namespace zembrolt {
namespace {

struct Grants {
    /// Every token shares this, so a token may outlive the process's state.
    std::shared_ptr<const void> Count = std::make_shared<char>();
    Signal<> Quitting;
};

} // namespace

PendingGrant PendingGrant::Begin()
{
    PendingGrant grant;
    grant._count = Process::Local<Grants>().Count;
    return grant;
}

bool PendingGrant::IsAnyUnderWay()
{
    // The process's state holds one reference itself, so a count of 2 means one token.
    return Process::Local<Grants>().Count.use_count() > 1;
}

Tie PendingGrant::CollectOnQuit(Action collect)
{
    return Process::Local<Grants>().Quitting.Listen([collect = std::move(collect)]() mutable {
        // Emptied before the call, so that a later Settle, or one made from within the action,
        // does not collect again.
        if (const Action once = std::exchange(collect, {}))
            once();
    });
}

bool PendingGrant::Settle()
{
    // Collecting comes first, since it may begin new grants that the check must see.
    Process::Local<Grants>().Quitting.Fire();
    return !IsAnyUnderWay();
}

} // namespace zembrolt
