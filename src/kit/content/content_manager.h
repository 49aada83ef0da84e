// Loads content by name. Each file is decoded once and kept for as long as the manager lives, so
// the game, its screens and its levels share one manager, and what must go sooner has its own.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "kit/audio/audio_device.h"
#include "kit/content/content_error.h"
#include "kit/graphics/graphics_device.h"
#include "kit/graphics/sprite_font.h"

namespace kit {

// Every load throws ContentError for a file that is missing or damaged.
class ContentManager {
 public:
  ContentManager(GraphicsDevice& graphics, AudioDevice& audio)
      : graphics_(graphics), audio_(audio) {}

  std::filesystem::path RootDirectory;

  const Texture2D& LoadTexture(std::string_view name);  // <name>.png
  const SpriteFont& LoadFont(std::string_view name);    // <name>.font and <name>.png
  Effect& LoadEffect(std::string_view name);            // <name>.frag
  const SoundEffect& LoadSound(std::string_view name);  // <name>.wav

  // These two take a path from the root, with its extension. A song is decoded when it is played.
  Song FindSong(std::string_view name, std::string_view file) const;
  std::string ReadText(std::string_view file) const;

 private:
  template <typename T>
  using Cache = std::map<std::string, std::unique_ptr<T>, std::less<>>;

  std::filesystem::path PathOf(std::string_view name, std::string_view extension) const;

  GraphicsDevice& graphics_;
  AudioDevice& audio_;
  Cache<Texture2D> textures_;
  Cache<SpriteFont> fonts_;
  Cache<Effect> effects_;
  Cache<SoundEffect> sounds_;
};

// The whole of a file. Throws ContentError.
std::string ReadContentFile(const std::filesystem::path& file);

}  // namespace kit
