/*
 * Compares tables that may each look right alone and still disagree: the culture that a field's
 * layout belongs to, the animations that the skeletons hold for the warrior kinds, and the price
 * of the first Swordsman against the energy of its lesson. CheckBattleContent runs these checks
 * one after another and then asks for the hint terms. They share nothing but the ContentCheck,
 * which takes the failures.
 */
#include "battle/battlefield/BattleContentCheck.h"

#include "battle/battlefield/BattleLessons.h"
#include "battle/fields/Battlefield.h"
#include "battle/fields/BattlefieldAssetsDataContainer.h"
#include "battle/types/BattleTypeUtil.h"
#include "battle/types/BattlefieldWarriorsDataContainer.h"
#include "battle/types/WarriorAnimationUtil.h"
#include "battle/types/WarriorsVisualDataContainer.h"
#include "engine/host/ContentCheck.h"

namespace zembrolt {
namespace {

void CheckFields(ContentCheck& check)
{
    const auto fields = BattlefieldAssetsDataContainer::Load();
    for (const BattlefieldAssetsData& universe : fields.Universes) {
        for (const auto& [culture, layout] : universe.CultureAssetsData) {
            // The culture is known to the Battlefield inside the layout, so the layout has to be
            // built to ask it. The controller later picks the current field by this same value, so
            // a mismatch would leave a culture without its field or show the wrong one.
            if (layout.Build()->Require<Battlefield>()->BattlefieldCultureType() != culture)
                check.Fail(fmt::format("data/battlefields.json: the field of {} is another culture's", culture));
        }
    }
}

void CheckAnimations(ContentCheck& check)
{
    const auto visuals = WarriorsVisualDataContainer::Load();
    for (const auto& [universe, culture, warrior] : BattleTypeUtil::GetWarriorKinds()) {
        // The skin depends on the culture and on the side, so both sides need the full set of
        // animations.
        for (const bool isAllie : {true, false}) {
            const std::string skin = WarriorAnimationUtil::GetSkinName(culture, isAllie);
            for (const AnimationType type : EnumMembers<AnimationType>()) {
                const std::string name = WarriorAnimationUtil::AnimationName({universe, culture, warrior}, type);
                if (!visuals.GetWarriorAnimationData(universe).FindAnimation(skin, name))
                    check.Fail(fmt::format(R"(skeletons: expected an animation "{}" in the skin "{}")", name, skin));
            }
        }
    }
}

void CheckFirstWarrior(ContentCheck& check)
{
    const WarriorElementData first = BattlefieldWarriorsDataContainer::Load().GetWarriorElementData(
        UniverseType::UniverseN1, CultureType::StoneAge, WarriorType::Swordsman);
    // An equal cost passes: with a grant of 2 energy, a Swordsman for 2 is accepted and one for 3
    // is reported.
    if (first.WarriorsMarketData.EnergyCost > BattleLessons::SpawnLessonEnergy)
        check.Fail(fmt::format("data/warriors.json: the first Swordsman costs more than the {} energy of its lesson",
                               BattleLessons::SpawnLessonEnergy));
}

} // namespace

void CheckBattleContent(ContentCheck& check)
{
    for (const auto checkOne : {CheckFields, CheckAnimations, CheckFirstWarrior})
        check.Try([&] { checkOne(check); });
    // These are the names that BattleLessons and BattlefieldTutorialStepController hand to
    // ShowHint. A hint added there is checked only if it is added here too.
    for (const std::string_view hint : {"Intro_BattleStart", "BattlefieldIntro_1", "BattlefieldIntro_2",
                                        "WarriorGenerate", "OpenResourcesPopup", "OpenUniverseInfoPopup"})
        check.RequireTerm(fmt::format("TutorialHints/{}", hint), "the battlefield");
}

} // namespace zembrolt
