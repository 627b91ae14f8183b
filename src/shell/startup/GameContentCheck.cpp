#include "shell/startup/GameContentCheck.h"

#include "battle/battlefield/BattleContentCheck.h"
#include "battle/battlefield/BattlefieldController.h"
#include "engine/host/ContentCheck.h"
#include "meta/rewards/RewardsContent.h"
#include "shell/loading/StoredObjectLoader.h"
#include "shell/startup/AuthoredTables.h"
#include "shell/startup/GameSceneController.h"
#include "ui/popups/Popup.h"
#include "ui/sound/SoundDataLoader.h"
#include "ui/sound/SoundNames.h"

namespace zembrolt {
namespace {

constexpr std::array PopupClasses{
    "BattleCompletePopup", "BattleResourcesPopup",  "ChestClaimPopup", "ChoicePopup",      "DevelopmentPopup",
    "GameUpdatePopup",     "MissingResourcesPopup", "NoInternetPopup", "PlayerBoostPopup", "PrivacyPolicyPopup",
    "RewardChestsPopup",   "RewardsClaimPopup",     "SettingsPopup",   "ShopPopup",        "SkipTutorialsPopup",
    "UniverseInfoPopup"};

// One at a time, so that a fault in one does not hide those of the next.
void CheckTables(ContentCheck& check)
{
    using Fields = boost::describe::describe_members<AuthoredTables, boost::describe::mod_public>;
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
    if (!popup || ComponentType::NameOf(typeid(*popup)) != className)
        throw ContentError(fmt::format("layouts/Popups/{0}.json: the top node must carry a {0}", className));
}

void CheckLocations()
{
    const LoadDataHandler data = StoredObjectLoader().LoadStoredObject(GameSceneController::BattlefieldLoadData);
    data.Templates.front().Build()->Require<BattlefieldController>();
}

} // namespace

void CheckGameContent(ContentCheck& check)
{
    CheckTables(check);
    CheckBattleContent(check);
    CheckRewardsContent(check);
    check.Try([&] { CheckClips<SfxText>(check); });
    check.Try([&] { CheckClips<MusicText>(check); });
    check.Try([] { Layout::Load("Scenes/Game"); });
    check.Try(CheckLocations);
    for (const char* const className : PopupClasses)
        check.Try([&] { CheckPopup(className); });
}

} // namespace zembrolt
