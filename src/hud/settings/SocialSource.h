#pragma once

#include "engine/base/Enums.h"

namespace zembrolt {

/// The web pages to which the game can lead. Their addresses are settings.
BOOST_DEFINE_ENUM_CLASS(SocialSource, PrivacyPolicy, Facebook, Instagram, LinkedIn, TikTok)

} // namespace zembrolt
