/*
 * Gives the device services locale names, web addresses and network answers, and checks what they
 * make of them. Device is used through static calls, so a test sets its state with Start or
 * OverrideNetworkReachable and reads the result back from the same class. The classification of
 * addresses is a free function and is tested without the engine fixture.
 */
#include "engine/services/Device.h"

#include "engine/prefs/Prefs.h"
#include "engine/services/Network.h"
#include "support/EngineTest.h"

namespace zembrolt {
namespace {

using DeviceTest = EngineTest;

TEST_F(DeviceTest, ReadsLanguageAndSeparatorFromTheLocale)
{
    // The region decides the separator where a language has several: es_ES has a comma and es_MX a
    // point. The language code must match as a whole, so est_EE is not taken for Spanish.
    const std::tuple<const char*, const char*, char> cases[] = {
        {"en_US", "English", '.'},       {"C.UTF-8", "English", '.'}, {"es_ES@euro", "Spanish", ','},
        {"es_MX.UTF-8", "Spanish", '.'}, {"ru", "Russian", ','},      {"zh_CN", "ChineseSimplified", '.'},
        {"est_EE", "Unknown", '.'},      {"", "Unknown", '.'}};
    for (const auto& [locale, language, separator] : cases) {
        Device::Start(locale, true);
        EXPECT_EQ(Device::SystemLanguage(), language) << locale;
        EXPECT_EQ(Device::DecimalSeparator(), separator) << locale;
    }
}

TEST_F(DeviceTest, TheIdentifierLastsAsLongAsThePreferences)
{
    const std::string first = Device::Identifier();
    EXPECT_EQ(Device::Identifier(), first);
    // A new identifier after this shows that the old one was kept in the preferences.
    Prefs::DeleteAll();
    EXPECT_NE(Device::Identifier(), first);
}

TEST_F(DeviceTest, OpensOnlyPlainWebAddresses)
{
    // Beginning with https is not enough: a space, a backquote or a line break in the address also
    // has it refused.
    for (const char* const url : {"file:///etc/passwd", "javascript:alert(1)", "--help", "", "https://a.example/ -x",
                                  "https://a.example/`id`", "https://a.example/\nnext"}) {
        Device::OpenUrl(url);
        EXPECT_EQ(_log.TakeWarnings("cannot be opened"), 1) << url;
    }
    Device::OpenUrl("https://example.org/store?id=a.b&hl=es");
    // The list holds this one address alone, so none of the refused ones got through.
    EXPECT_THAT(Device::OpenedUrls(), testing::ElementsAre("https://example.org/store?id=a.b&hl=es"));
}

// The machine's own answer is tested from outside, in network namespaces (tests/programs).
TEST_F(DeviceTest, TheNetworkIsTheMachinesUnlessDictated)
{
    const bool isUp = IsAnyNetworkInterfaceUp();
    EXPECT_EQ(Device::IsNetworkReachable(), isUp);
    // The opposite of the machine's answer comes first, since only that shows that the override
    // counts.
    for (const bool isReachable : {!isUp, isUp}) {
        Device::OverrideNetworkReachable(isReachable);
        EXPECT_EQ(Device::IsNetworkReachable(), isReachable);
    }
    // Set to the opposite first, or clearing the override would change nothing that the last check
    // could see.
    Device::OverrideNetworkReachable(!isUp);
    Device::OverrideNetworkReachable(std::nullopt);
    EXPECT_EQ(Device::IsNetworkReachable(), isUp);
}

TEST(AddressTest, PlainHttpIsOnlyForThisMachine)
{
    using enum AddressKind;
    const std::pair<const char*, AddressKind> cases[] = {{"https://example.org/config", Elsewhere},
                                                         {"https://localhost/config", ThisMachine},
                                                         {"http://127.0.0.1:81/", ThisMachine},
                                                         {"http://[::1]/", ThisMachine},
                                                         {"file:///config.json", ThisMachine},
                                                         {"http://example.org/", Refused},
                                                         {"http://127.0.0.1.example.org/", Refused},
                                                         {"http://localhost@example.org/", Refused},
                                                         {"ftp://127.0.0.1/", Refused},
                                                         {"config.json", Refused},
                                                         {"", Refused}};
    for (const auto& [address, kind] : cases)
        EXPECT_EQ(ClassifyAddress(address), kind) << address;
}

} // namespace
} // namespace zembrolt
