/*
 * Lets Pango lay out a line of text and turns the glyph outlines into a Shape. Set does this work
 * for both public functions, at one large size, and scales the result to the size asked for. Text
 * then shifts the outline for its anchor, and sets a capital H as well to find the vertical
 * middle.
 */
#include "bake/paint/lettering.h"

#include <pango/pangocairo.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace tarn::bake {
namespace {

// Ties a C object to the function that frees it, so that it is released also when RequireInstalled
// throws.
template <typename T, typename Release>
std::unique_ptr<T, Release> Own(T* object, Release release) {
  return {object, release};
}

// Text is set large and scaled down, so that no rounding to pixels gets into its spacing.
constexpr float SetSize = 512;

struct SetText {
  Shape Outline;  // the baseline starts at (0, 0)
  float Width;
};

Shape ToShape(const cairo_path_t& path) {
  Shape shape;
  // Each element is a header followed by its points, and the header's length counts both. A curve
  // takes four entries, with its points at 1 to 3.
  for (int i = 0; i < path.num_data; i += path.data[i].header.length) {
    const auto point = [&](int n) {
      return Vector2(path.data[i + n].point.x, path.data[i + n].point.y);
    };
    switch (path.data[i].header.type) {
      case CAIRO_PATH_MOVE_TO: shape.MoveTo(point(1)); break;
      case CAIRO_PATH_LINE_TO: shape.LineTo(point(1)); break;
      case CAIRO_PATH_CURVE_TO: shape.CurveTo(point(1), point(2), point(3)); break;
      case CAIRO_PATH_CLOSE_PATH: shape.Close(); break;
    }
  }
  return shape;
}

// Pango would quietly take another typeface.
void RequireInstalled(PangoLayout* layout, const Typeface& face) {
  PangoFontMap* fonts = pango_context_get_font_map(pango_layout_get_context(layout));
  if (pango_font_map_get_family(fonts, face.Family) == nullptr) {
    throw std::runtime_error(std::string("the font ") + face.Family + " is not installed");
  }
}

SetText Set(std::string_view text, const Lettering& lettering) {
  const float scale = lettering.Size / SetSize;
  // Unbounded, as Cairo drops the glyphs that lie far off a surface.
  const auto surface =
      Own(cairo_recording_surface_create(CAIRO_CONTENT_ALPHA, nullptr), cairo_surface_destroy);
  const auto context = Own(cairo_create(surface.get()), cairo_destroy);
  const auto layout = Own(pango_cairo_create_layout(context.get()), g_object_unref);
  RequireInstalled(layout.get(), lettering.Face);

  const auto font = Own(pango_font_description_new(), pango_font_description_free);
  pango_font_description_set_family(font.get(), lettering.Face.Family);
  pango_font_description_set_weight(font.get(), static_cast<PangoWeight>(lettering.Face.Weight));
  pango_font_description_set_absolute_size(font.get(), SetSize * PANGO_SCALE);
  pango_layout_set_font_description(layout.get(), font.get());

  const auto attributes = Own(pango_attr_list_new(), pango_attr_list_unref);
  // Tracking is divided by the scale because the outline is multiplied by it later. At size 24 the
  // scale is 0.046875, so 3 px become 64 here, times PANGO_SCALE.
  const int spacing = RoundToInt(lettering.Tracking / scale * PANGO_SCALE);
  pango_attr_list_insert(attributes.get(), pango_attr_letter_spacing_new(spacing));
  pango_layout_set_attributes(layout.get(), attributes.get());
  // The length is passed along, as a string_view need not end in a zero.
  pango_layout_set_text(layout.get(), text.data(), static_cast<int>(text.size()));

  int width = 0;
  pango_layout_get_pixel_size(layout.get(), &width, nullptr);
  pango_cairo_layout_line_path(context.get(), pango_layout_get_line_readonly(layout.get(), 0));
  const auto path = Own(cairo_copy_path(context.get()), cairo_path_destroy);
  return {ToShape(*path).Scaled(Vector2(scale)), width * scale};
}

float CapitalHeight(const Lettering& lettering) {
  // The H stands on the baseline at 0 and y grows downward, so its top is negative.
  return -Set("H", lettering).Outline.Bounds().Low.y;
}

}  // namespace

Shape Text(std::string_view text, Vector2 position, const Lettering& lettering) {
  const auto [outline, width] = Set(text, lettering);
  if (lettering.Anchor == Align::Centre) position.x -= width / 2;
  if (lettering.Anchor == Align::Right) position.x -= width;
  // The baseline goes half a capital below the middle and is rounded to a whole pixel, which keeps
  // the feet of the letters sharp. With y = 20 and capitals of 16.6 px, 28.3 becomes 28.
  return outline.Moved({position.x, Round(position.y + CapitalHeight(lettering) / 2)});
}

float TextWidth(std::string_view text, const Lettering& lettering) {
  return Set(text, lettering).Width;
}

}  // namespace tarn::bake
