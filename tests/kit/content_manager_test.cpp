/*
 * Runs the content manager against real files on a headless platform, to pin down its caching and
 * what it throws for a name it cannot load.
 */
#include "kit/content/content_manager.h"

#include <gmock/gmock.h>

#include "kit/headless/headless_platform.h"

namespace kit {
namespace {

TEST(ContentManager, LoadsOnceAndNamesAFileThatIsMissing) {
  HeadlessPlatform host(".");
  ContentManager content(host.Graphics, host.Audio);
  content.RootDirectory = TARN_CONTENT_DIR;

  // Equal addresses show that the second call returns the texture already held.
  EXPECT_EQ(&content.LoadTexture("overlay/white"), &content.LoadTexture("overlay/white"));
  EXPECT_THAT([&] { content.LoadFont("fonts/none"); },
              testing::ThrowsMessage<ContentError>(testing::HasSubstr("fonts/none.font")));
  EXPECT_THROW(content.ReadText("fonts"), ContentError);
}

}  // namespace
}  // namespace kit
