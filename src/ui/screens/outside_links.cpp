/*
 * Leads out of the game through the Platform that the caller passes in. The gamer services' views
 * are opened behind a connection check that alerts the player, while the links are opened without
 * one. Some of the functions also report an event, after the opening has been tried.
 */
#include "ui/screens/outside_links.h"

#include <utility>

#include "kit/services/system_services.h"
#include "shell/data/game_data.h"
#include "shell/services/connectivity_checker.h"
#include "shell/services/gamer_catalogue.h"
#include "shell/services/usage.h"

namespace tarn {

// A const at namespace scope is private to its source file by default; the extern declarations in
// the header make these visible to others.
const std::string_view StoreRatingUrl = TARN_STORE_URL;
const std::string_view WebLinkOneUrl = TARN_LINK_ONE_URL;
const std::string_view AppLinkUrl = TARN_LINK_TWO_APP_URL;
const std::string_view AppLinkFallbackUrl = TARN_LINK_TWO_URL;
const std::string_view GalleryLinkUrl = TARN_GALLERY_URL;

namespace {

// Any status but Offline counts as connected.
bool RequireConnection() {
  if (ConnectivityChecker::InternetStatus() != ConnectionStatus::Offline) return true;
  GameData::ShowAlertA();
  return false;
}

}  // namespace

void OpenStoreRating(const Platform& platform) {
  platform.LinkOpener.Open(StoreRatingUrl);
  // The exchange returns the old value, so settings are saved the first time and not on later
  // visits.
  if (!std::exchange(GameData::HasRated, true)) GameData::SaveSettings();
  SendEvent({ButtonEventCategory, RateEventAction, RateEventLabel});
}

void OpenLinkOne(const Platform& platform) { platform.LinkOpener.Open(WebLinkOneUrl); }

void OpenLinkTwo(const Platform& platform) {
  Links& links = platform.LinkOpener;
  links.Open(links.CanOpen(AppLinkUrl) ? AppLinkUrl : AppLinkFallbackUrl);
}

void OpenGalleryLink(const Platform& platform) {
  platform.LinkOpener.Open(GalleryLinkUrl);
  SendEvent({ButtonEventCategory, GalleryLinkEventAction, GalleryLinkEventLabel});
}

void OpenAchievements(const Platform& platform) {
  if (RequireConnection()) platform.Gamer.ShowAchievements();
}

void OpenLeaderboard(const Platform& platform, int world, void (*onMissing)(),
                     std::optional<std::int64_t> eventValue) {
  if (RequireConnection()) {
    // The signed size keeps the comparison signed. There is no lower check, so world must not be
    // negative.
    if (world < std::ssize(LeaderboardId)) {
      platform.Gamer.ShowLeaderboard(LeaderboardId[world]);
    } else if (onMissing != nullptr) {
      onMissing();
    }
  }
  // Sent in every case, even offline or when the world has no leaderboard.
  SendEvent({ButtonEventCategory, LeaderboardEventAction, LeaderboardEventLabel, eventValue});
}

}  // namespace tarn
