/*
 * Goes through the game's authored content and reports faults to the given check: tables, battle
 * and reward content, texts, sound clips, the game's scene, the battlefield and the popups. Each
 * table and each popup has a check.Try of its own, so that an exception ends that step alone.
 * Missing clips and terms are reported without a throw from here, so their loops can go on to the
 * next name.
 */
#include "shell/startup/GameContentCheck.h"

#include "battle/battlefield/BattleContentCheck.h"
#include "battle/battlefield/BattlefieldController.h"
#include "battle/resources/NameTerms.h"
#include "battle/types/BattleTypeUtil.h"
#include "engine/host/ContentCheck.h"
#include "hud/SectionPanels.h"
#include "meta/rewards/RewardsContent.h"
#include "shell/loading/StoredObjectLoader.h"
#include "shell/startup/AuthoredTables.h"
#include "shell/startup/GameSceneController.h"
#include "ui/popups/Popup.h"
#include "ui/sound/SoundDataLoader.h"
#include "ui/sound/SoundNames.h"

namespace zembrolt {
namespace {

// Each name serves both as the layout's file name and as the class expected on its top node. The
// list is kept by hand, so a popup left out is not checked by it.
constexpr std::array PopupClasses{
    "BattleCompletePopup", "BattleResourcesPopup",  "ChestClaimPopup", "ChoicePopup",      "DevelopmentPopup",
    "GameUpdatePopup",     "MissingResourcesPopup", "NoInternetPopup", "PlayerBoostPopup", "PrivacyPolicyPopup",
    "RewardChestsPopup",   "RewardsClaimPopup",     "SettingsPopup",   "ShopPopup",        "SkipTutorialsPopup",
    "UniverseInfoPopup"};

constexpr std::array PopupHints{"ResourcesPopup1_a", "ResourcesPopup1_b",  "ResourcesPopup1_c", "ResourcesPopup2_a",
                                "ResourcesPopup2_b", "UniverseInfoPopup1", "UniverseInfoPopup2"};

// One at a time, so that a fault in one does not hide those of the next.
void CheckTables(ContentCheck& check)
{
    using Fields = boost::describe::describe_members<AuthoredTables, boost::describe::mod_public>;
    // Walks the member descriptions, not an object: the declval stands inside decltype and is not
    // evaluated, so no AuthoredTables is made.
    boost::mp11::mp_for_each<Fields>([&](auto field) {
        using Table = std::remove_cvref_t<decltype(std::declval<AuthoredTables>().*field.pointer)>;
        check.Try(Table::Load);
    });
}

template <class ClipName>
void CheckClips(ContentCheck& check)
{
    const SoundDataLoader clips = SoundDataLoader::Load();
    for (const ClipName name : EnumMembers<ClipName>()) {
        if (!clips.GetClipByName(EnumName(name)))
            check.Fail(fmt::format("data/SoundData.json: there is no clip named {}", name));
    }
}

void CheckPopup(std::string_view className)
{
    const std::unique_ptr<Node> node = Layout::Load(fmt::format("Popups/{}", className)).Build();
    const Popup* const popup = node->Get<Popup>();
    // The typeid gives the actual class, so a SettingsPopup in the layout of ShopPopup is refused
    // although it is a Popup. The null test must come first, as typeid on a null popup would throw
    // bad_typeid instead of this error.
    if (!popup || ComponentType::NameOf(typeid(*popup)) != className)
        throw ContentError(fmt::format("layouts/Popups/{0}.json: the top node must carry a {0}", className));
}

void CheckLocations()
{
    const LoadDataHandler data = StoredObjectLoader().LoadStoredObject(GameSceneController::BattlefieldLoadData);
    // Only the first template is built, and its node must carry a BattlefieldController.
    data.Templates.front().Build()->Require<BattlefieldController>();
}

// The keys are put together from names, so a new currency or section needs a term of its own too.
// The hint ResourcesPopup1_a, for one, asks for TutorialHints/ResourcesPopup1_a.
void CheckComposedTerms(ContentCheck& check)
{
    constexpr std::string_view user = "the game's screens";
    for (const auto& [universe, culture, warrior] : BattleTypeUtil::GetWarriorKinds()) {
        for (const std::string& term : {NameTerm(universe), NameTerm(culture), NameTerm(warrior), AgeInfoTerm(culture)})
            check.RequireTerm(term, user);
    }
    for (const CurrencyType currency : EnumMembers<CurrencyType>())
        check.RequireTerm(fmt::format("Regular/{}", currency), user);
    for (const SectionPanelType section : EnumMembers<SectionPanelType>())
        check.RequireTerm(fmt::format("Hud/Section_{}", section), user);
    for (const char* const hint : PopupHints)
        check.RequireTerm(fmt::format("TutorialHints/{}", hint), user);
}

} // namespace

void CheckGameContent(ContentCheck& check)
{
    CheckTables(check);
    CheckBattleContent(check);
    CheckRewardsContent(check);
    CheckComposedTerms(check);
    // The sound data is read inside CheckClips, once for each enum, so a failure to load it is
    // caught here as well.
    check.Try([&] { CheckClips<SfxText>(check); });
    check.Try([&] { CheckClips<MusicText>(check); });
    check.Try([] { Layout::Load("Scenes/Game"); });
    check.Try(CheckLocations);
    for (const char* const className : PopupClasses)
        check.Try([&] { CheckPopup(className); });
}

} // namespace zembrolt
