/*
 * Checks that settling at a quit runs a waiting collector once and succeeds only when no token is
 * left.
 */
#include "core/utils/PendingGrant.h"

#include "support/EngineTest.h"

namespace zembrolt {
namespace {

using PendingGrantTest = EngineTest;

TEST_F(PendingGrantTest, AQuitCollectsWhatWaitsOnceAndThenWaitsForEveryToken)
{
    EXPECT_TRUE(PendingGrant::Settle());

    int collectedCount = 0;
    PendingGrant grant;
    Keep(PendingGrant::CollectOnQuit([&] {
        ++collectedCount;
        grant = PendingGrant::Begin();
    }));
    PendingGrant::CollectOnQuit([] { FAIL() << "The player has collected this one"; }).Reset();
    EXPECT_FALSE(PendingGrant::Settle());
    {
        // The copy keeps the grant open after the original is released, so settling succeeds only
        // after this scope ends.
        const PendingGrant copy = grant;
        grant.Release();
        EXPECT_FALSE(PendingGrant::Settle());
    }
    EXPECT_TRUE(PendingGrant::Settle());
    EXPECT_EQ(collectedCount, 1);
}

} // namespace

} // namespace zembrolt
