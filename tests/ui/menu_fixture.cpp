/*
 * Clears the static page tracker for each test, and lets a tap's sounds end before the test goes
 * on.
 */
#include "ui/menu_fixture.h"

#include "ui/controls/page_flip_panel.h"

namespace tarn {

MenuFixture::MenuFixture() { PageFlipPanel::Tracker = {}; }

DrawnFrame MenuFixture::Look() {
  return DrawnFrame(Devices.Graphics, [this] { RunFrames(); });
}

void MenuFixture::TapOn(const Texture2D& texture) {
  Tap(PlaceOf(texture));
  Devices.Audio.FinishSounds();
}

}  // namespace tarn
