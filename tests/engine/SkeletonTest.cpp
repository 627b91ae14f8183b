/*
 * Reads small rigs from JSON text and checks the poses computed from them and the refusal of
 * faulty animations.
 */
#include "engine/base/Errors.h"
#include "engine/skeleton/Rig.h"
#include "support/EngineTest.h"

namespace zembrolt {
namespace {

using SkeletonTest = EngineTest;

Rig ReadRig(std::string_view animation)
{
    const std::string text = R"({"bones": [{"name": "arm", "y": 10}, {"name": "hand", "parent": "arm", "x": 20}],
                                 "slots": [], "animations": {"swing": )" +
                             std::string(animation) + "}}";
    return Rig::Read(JsonValue::Parse(text, "rig.json", JsonOrigin::Content), {});
}

TEST_F(SkeletonTest, ABoneFollowsItsParentAlongTheCurvesAndHoldsOutsideTheKeys)
{
    const Rig rig = ReadRig(R"({"duration": 4, "bones": {"arm": {"rotate": [[1, 0, "linear"], [3, 180]]},
                                                         "hand": {"translate": [[0, 0, 0, "step"], [3, 5, 0]]}}})");
    // Before its first key at 1 the arm holds 0 degrees: the hand is at (20, 0) plus the arm's (0,
    // 10). At 2 it is halfway to 180, so 90 degrees turn the hand to (0, 20 + 10), and the step
    // curve still holds its shift at 0. At 4 both hold their last keys: 180 degrees and 20 + 5
    // give (-25, 10).
    const std::pair<float, Vec2> handAtTime[] = {{0, {20, 10}}, {2, {0, 30}}, {4, {-25, 10}}};
    std::vector<Affine> bones;
    for (const auto& [time, hand] : handAtTime) {
        rig.Pose(rig.Animations[0], time, bones);
        EXPECT_LT(glm::distance(bones[1].Origin, hand), 1e-3) << "at " << time;
    }
}

TEST_F(SkeletonTest, ADamagedAnimationIsRefused)
{
    // In turn: no duration, a bone the rig lacks, key times running backwards, and a scale key
    // with one number after its time.
    for (const char* animation : {R"({"duration": 0})", R"({"duration": 1, "bones": {"leg": {}}})",
                                  R"({"duration": 1, "bones": {"arm": {"rotate": [[1, 0], [0, 0]]}}})",
                                  R"({"duration": 1, "bones": {"arm": {"scale": [[0, 1]]}}})"})
        EXPECT_THROW(ReadRig(animation), ContentError) << animation;
}

} // namespace
} // namespace zembrolt
