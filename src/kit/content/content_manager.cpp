/*
 * Turns content names into paths under the root directory, loads an asset when it is first asked
 * for, and hands out references to the kept object from then on. Textures, fonts, effects and
 * sounds share one lookup step but have a map each. Songs are merely described by name and path,
 * and texts are read anew at every call.
 */
#include "kit/content/content_manager.h"

#include <fstream>
#include <sstream>

namespace kit {
namespace {

// If the load throws, nothing has been added, so a later call tries again. Each object sits behind
// its own pointer, so references handed out earlier stay valid as the cache grows.
template <typename Cache, typename Load>
auto& FindOrLoad(Cache& cache, std::string_view name, Load load) {
  auto found = cache.find(name);
  if (found == cache.end()) found = cache.emplace(name, load()).first;
  return *found->second;
}

}  // namespace

const Texture2D& ContentManager::LoadTexture(std::string_view name) {
  return FindOrLoad(textures_, name, [&] { return graphics_.LoadTexture(PathOf(name, ".png")); });
}

const SpriteFont& ContentManager::LoadFont(std::string_view name) {
  return FindOrLoad(fonts_, name, [&] {
    const std::filesystem::path file = PathOf(name, ".font");
    std::istringstream metrics(ReadContentFile(file));
    try {
      // The picture comes through the texture cache, so a font shares it with anyone who loads the
      // texture of that name.
      return std::make_unique<SpriteFont>(LoadTexture(name), metrics);
    } catch (const std::invalid_argument& error) {
      // Names the metrics file as the damaged one. A ContentError from the picture is no
      // invalid_argument and passes through with its own file name.
      throw ContentError(file, error.what());
    }
  });
}

Effect& ContentManager::LoadEffect(std::string_view name) {
  return FindOrLoad(effects_, name, [&] { return graphics_.LoadEffect(PathOf(name, ".frag")); });
}

const SoundEffect& ContentManager::LoadSound(std::string_view name) {
  return FindOrLoad(sounds_, name, [&] { return audio_.LoadSound(PathOf(name, ".wav")); });
}

Song ContentManager::FindSong(std::string_view name, std::string_view file) const {
  return {std::string(name), RootDirectory / file};
}

std::string ContentManager::ReadText(std::string_view file) const {
  return ReadContentFile(RootDirectory / file);
}

std::filesystem::path ContentManager::PathOf(std::string_view name,
                                             std::string_view extension) const {
  // Appends instead of replacing an extension, so a name with a dot survives: "v1.5" becomes
  // "v1.5.png", not "v1.png".
  return (RootDirectory / name).concat(extension);
}

std::string ReadContentFile(const std::filesystem::path& file) {
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(file, error);
  if (error) throw ContentError(file, error.message());

  std::string bytes(size, '\0');
  std::ifstream stream(file, std::ios::binary);
  // Demands all the bytes counted above, so a file that can't be opened or has shrunk since then
  // throws, while an empty file gives an empty string.
  if (!stream.read(bytes.data(), static_cast<std::streamsize>(size))) {
    throw ContentError(file, "cannot be read");
  }
  return bytes;
}

}  // namespace kit
