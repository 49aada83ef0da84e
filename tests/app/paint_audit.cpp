/*
 * Records which source rectangles are drawn from textures that come from files, and later looks
 * them up in the baked pictures. The constructor hooks Note to the graphics device, and Note
 * gathers the rectangles in drawn_ under the texture's path. BlankRectangles turns each path into
 * a picture name and reports what lies partly outside or holds no paint, unless MayBeBlank excuses
 * it. The hook captures this, so no draw may follow the audit's end.
 */
#include "app/paint_audit.h"

#include "art/baked_picture.h"
#include "shell/asset_loader.h"
#include "shell/main_game.h"
#include "support/drawn_frame.h"

namespace tarn {
namespace {

// ".../content/world/tiles.png" is "world/tiles".
std::string PictureName(const std::string& file) {
  const std::string root = '/' + std::string(ContentRootName) + '/';
  // The last match counts, so a folder of the same name higher up does no harm. The path must
  // contain one.
  const std::size_t start = file.rfind(root) + root.size();
  return file.substr(start, file.rfind('.') - start);
}

bool MayBeBlank(const std::string& name, Rectangle area) {
  const bool isSpace = name.starts_with("fonts/") && area.X == 0 && area.Y == 0;  // the first glyph
  // The pause panel's layers are wiped in, empty margin first.
  const bool isPartOfLayer = name.starts_with("pause/") && area.X > 0;
  return isSpace || isPartOfLayer || name == AssetLoader::BlankFrame.Name;
}

}  // namespace

PaintAudit::PaintAudit(NullGraphicsDevice& graphics) {
  graphics.OnDraw = [this](const DrawState& state, auto quads) { Note(state, quads); };
}

void PaintAudit::Note(const DrawState& state, std::span<const SpriteQuad> quads) {
  const auto* texture = dynamic_cast<const NullTexture*>(state.Texture);
  if (texture == nullptr) return;  // a render target

  std::set<Cell>& cells = drawn_[texture->File.native()];
  for (const SpriteQuad& quad : quads) {
    const Rectangle source = SourceOf(*texture, quad);
    cells.insert({source.X, source.Y, source.Width, source.Height});
  }
}

std::vector<std::string> PaintAudit::BlankRectangles() const {
  std::vector<std::string> blanks;
  for (const auto& [file, cells] : drawn_) {
    const std::string name = PictureName(file);
    const BakedPicture picture(name);
    for (const auto& [x, y, width, height] : cells) {
      const Rectangle area{x, y, width, height};
      if (MayBeBlank(name, area)) continue;
      // Right and Bottom lie one past the area: from x 64 with width 32, the last pixel is 95.
      const bool isInside = picture.Bounds().Contains(area.Location()) &&
                            picture.Bounds().Contains({area.Right() - 1, area.Bottom() - 1});
      if (isInside && picture.Coverage(area) > 0) continue;
      std::string& text = blanks.emplace_back(name);
      for (const int number : {x, y, width, height})
        text.append(" ").append(std::to_string(number));
    }
  }
  return blanks;
}

}  // namespace tarn
