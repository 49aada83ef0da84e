/*
 * Runs the whole program on headless devices for eight seconds and checks which screen it saves
 * before and after.
 */
#include "app/program.h"

#include <gtest/gtest.h>

#include "kit/headless/headless_platform.h"

namespace tarn {
namespace {

TEST(Program, LeadsFromTheSplashToTheMainMenuAndCanNameBoth) {
  HeadlessPlatform devices(TARN_RESOURCE_DIR);
  Program program(devices.AsPlatform());
  program.FinishedLaunching();
  EXPECT_EQ(devices.Audio.SessionCategory, AudioSessionCategory::Mixed);

  MainGame& game = program.GetGame();
  const auto storedStack = [&] {
    // Going inactive is what writes the screen stack to the private store.
    game.SetActive(false);
    game.SetActive(true);
    return devices.PrivateStore.Files["screens/index.dat"];
  };
  // The leading byte is the name's length: 0x0c is 12 letters.
  EXPECT_EQ(storedStack(), "\x0cSplashScreen");
  while (game.TotalTime() < 8s) {
    game.UpdateOnce();
    game.DrawOnce();
  }
  EXPECT_EQ(storedStack(), "\x0eMainMenuScreen");
}

}  // namespace
}  // namespace tarn
