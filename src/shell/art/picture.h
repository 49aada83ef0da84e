// Pictures and fonts as the game and the baker both know them.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "shell/prelude.h"

namespace tarn {

inline constexpr Point ScreenSize{1280, 768};  // px, of the game's picture in any window

// A texture's name in the content, and the size at which it is painted.
struct Picture {
  std::string_view Name;
  int Width = 0;
  int Height = 0;

  constexpr Rectangle Bounds() const { return {0, 0, Width, Height}; }
};

enum class LoadStage { Early, Bulk };

// An asset that AssetLoader loads once for everyone. Declaring one is all it takes to have it
// loaded: each joins the list of its type, in the order of declaration.
template <typename Asset, typename Description>
class SharedAsset : public Description {
 public:
  explicit SharedAsset(Description description, LoadStage stage = LoadStage::Bulk)
      : Description(description), stage_(stage) {
    *end_ = this;
    end_ = &next_;
  }
  SharedAsset(const SharedAsset&) = delete;
  SharedAsset& operator=(const SharedAsset&) = delete;

  template <typename Visit>
  static void ForEach(Visit visit) {
    for (SharedAsset* asset = first_; asset != nullptr; asset = asset->next_) visit(*asset);
  }

  LoadStage Stage() const { return stage_; }
  bool IsLoaded() const { return asset_ != nullptr; }
  void Set(Asset* asset) { asset_ = asset; }

  Asset& Get() const {
    if (!IsLoaded()) throw std::logic_error(std::string(this->Name) + " is not loaded");
    return *asset_;
  }
  operator Asset&() const { return Get(); }

 private:
  static inline SharedAsset* first_ = nullptr;
  static inline SharedAsset** end_ = &first_;

  LoadStage stage_;
  Asset* asset_ = nullptr;
  SharedAsset* next_ = nullptr;
};

struct NamedAsset {
  std::string_view Name;
};

using SharedTexture = SharedAsset<const Texture2D, Picture>;
using SharedFont = SharedAsset<const SpriteFont, NamedAsset>;
using SharedEffect = SharedAsset<Effect, NamedAsset>;

}  // namespace tarn
