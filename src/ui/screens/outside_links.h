// The buttons that lead out of the game: to web pages, and to the gamer services' views.
#pragma once

#include <optional>
#include <string_view>

#include "kit/platform.h"
#include "kit/services/analytics.h"
#include "shell/prelude.h"

namespace tarn {

// Set when the game is built; see cmake/Links.cmake.
extern const std::string_view StoreRatingUrl;
extern const std::string_view WebLinkOneUrl;
extern const std::string_view AppLinkUrl;
extern const std::string_view AppLinkFallbackUrl;
extern const std::string_view GalleryLinkUrl;

inline constexpr std::string_view ButtonEventCategory = "Button";
inline constexpr std::string_view RateEventAction = "Rate";
inline constexpr std::string_view RateEventLabel = "Store page";
inline constexpr std::string_view LeaderboardEventAction = "Leaderboard";
inline constexpr std::string_view LeaderboardEventLabel = "Best times";
inline constexpr std::string_view GalleryLinkEventAction = "Link";
inline constexpr std::string_view GalleryLinkEventLabel = "Gallery";

// Also remembers that the game has been rated.
void OpenStoreRating(const Platform& platform);
void OpenLinkOne(const Platform& platform);
void OpenLinkTwo(const Platform& platform);
void OpenGalleryLink(const Platform& platform);

// Without a connection these two say so instead.
void OpenAchievements(const Platform& platform);

// Worlds count from 0. For one that has no leaderboard, `onMissing` runs if there is one.
void OpenLeaderboard(const Platform& platform, int world, void (*onMissing)() = nullptr,
                     std::optional<std::int64_t> eventValue = {});

}  // namespace tarn
