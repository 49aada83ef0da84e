/*
 * Paints shapes and inks into an in-memory Cairo image and writes it out as PNG. A shape reaches
 * Cairo through Trace, which builds the context's current path, and the fill, stroke or clip that
 * follows uses that path up. Origin, clip and mode live in the context and are put back by Scope
 * objects. Soft, Shade and Cell paint on a temporary canvas first and lay it on with Draw, so the
 * clip and mode in force here still apply to the result.
 */
#include "bake/paint/canvas.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "bake/paint/palette.h"

namespace tarn::bake {
namespace {

constexpr int Channels = 4;

// The context holds its own reference to the surface, so dropping ours here leaves the context as
// sole owner. The even-odd rule is what makes overlapping outlines cut holes.
cairo_t* NewContext(int width, int height) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  cairo_t* context = cairo_create(surface);
  cairo_surface_destroy(surface);
  cairo_set_fill_rule(context, CAIRO_FILL_RULE_EVEN_ODD);
  return context;
}

// Hands over the bytes of the context's pixels. Rows of four-byte pixels have no padding.
void EditPixels(cairo_t* context, const std::function<void(unsigned char*)>& edit) {
  cairo_surface_t* surface = cairo_get_target(context);
  // Cairo must finish pending drawing before the bytes are touched, and must be told afterwards
  // that they changed, or it may go on with stale pixels.
  cairo_surface_flush(surface);
  edit(cairo_image_surface_get_data(surface));
  cairo_surface_mark_dirty(surface);
}

// Three box filters in a row come close to a Gaussian. The line's ends are taken to go on.
void BlurLine(unsigned char* first, int count, int stride, int radius) {
  // Works on a copy in floats, so that rounding to bytes happens once at the end and not in each
  // pass. `stride` is the distance in bytes between neighbours: 4 along a row, a whole row down a
  // column.
  std::vector<float> line(count);
  std::vector<float> blurred(count);
  for (int i = 0; i < count; ++i) line[i] = first[i * stride];
  // A blank line stays blank, and most of a glow's sheet may be blank.
  if (std::ranges::all_of(line, [](float value) { return value == 0; })) return;
  const auto at = [&](int i) { return line[std::clamp(i, 0, count - 1)]; };
  for (int pass = 0; pass < 3; ++pass) {
    float sum = 0;
    // The window for pixel 0, which then slides along: each step adds the value that enters and
    // drops the one that leaves, so the cost doesn't grow with the radius. With radius 1, 0 0 9 0
    // 0 becomes 0 3 3 3 0, then 1 2 3 2 1.
    for (int i = -radius; i <= radius; ++i) sum += at(i);
    for (int i = 0; i < count; ++i) {
      blurred[i] = sum / (2 * radius + 1);
      sum += at(i + radius + 1) - at(i - radius);
    }
    line.swap(blurred);
  }
  for (int i = 0; i < count; ++i)
    first[i * stride] = static_cast<unsigned char>(std::lround(line[i]));
}

// Packs a colour as Cairo's ARGB32 wants it, with alpha in the top byte and the channels already
// multiplied by it. {1, 0.5, 0, 0.5} gives 0x80804000; byte(1) is alpha itself.
std::uint32_t Premultiplied(Rgba colour) {
  const float alpha = Clamp(colour.A, 0, 1);
  const auto byte = [alpha](float value) {
    return static_cast<std::uint32_t>(std::lround(Clamp(value, 0, 1) * alpha * 255));
  };
  return byte(1) << 24 | byte(colour.R) << 16 | byte(colour.G) << 8 | byte(colour.B);
}

}  // namespace

// Saving comes before the change, so that the restore in the destructor undoes it. The context
// isn't owned, so a Scope must end before its canvas does, and nested ones must end in reverse
// order.
Canvas::Scope::Scope(cairo_t* context, const std::function<void()>& change) : context_(context) {
  cairo_save(context_);
  change();
}

Canvas::Scope::~Scope() { cairo_restore(context_); }

Canvas::Canvas(int width, int height)
    : width_(width), height_(height), context_(NewContext(width, height), cairo_destroy) {}

// Cairo applies the last call to a point first: it is scaled, then turned, then moved. With origin
// {10, 0} and scale 2, {3, 0} lands at {16, 0}.
Canvas::Scope Canvas::At(Vector2 origin, float angle, Vector2 scale) {
  return {context_.get(), [&] {
            cairo_translate(context_.get(), origin.x, origin.y);
            cairo_rotate(context_.get(), angle);
            cairo_scale(context_.get(), scale.x, scale.y);
          }};
}

// Clips intersect, so nested calls can only narrow the area.
Canvas::Scope Canvas::Inside(const Shape& shape) {
  return {context_.get(), [&] {
            Trace(shape);
            cairo_clip(context_.get());
          }};
}

Canvas::Scope Canvas::OnPaintOnly() {
  return {context_.get(), [&] { cairo_set_operator(context_.get(), CAIRO_OPERATOR_ATOP); }};
}

Canvas::Scope Canvas::Erasing() {
  return {context_.get(), [&] { cairo_set_operator(context_.get(), CAIRO_OPERATOR_DEST_OUT); }};
}

void Canvas::Flood(const Ink& ink) {
  cairo_set_source(context_.get(), ink.Pattern());
  cairo_paint(context_.get());
}

void Canvas::Fill(const Shape& shape, const Ink& ink) {
  Trace(shape);
  cairo_set_source(context_.get(), ink.Pattern());
  cairo_fill(context_.get());
}

// Width, cap and join are set each time, so no stroke inherits them from an earlier one. The width
// is subject to the scale given to At.
void Canvas::Stroke(const Shape& shape, const Ink& ink, float width, LineEnd end) {
  cairo_t* context = context_.get();
  const bool isRound = end == LineEnd::Round;
  Trace(shape);
  cairo_set_source(context, ink.Pattern());
  cairo_set_line_width(context, width);
  cairo_set_line_cap(context, isRound ? CAIRO_LINE_CAP_ROUND : CAIRO_LINE_CAP_BUTT);
  cairo_set_line_join(context, isRound ? CAIRO_LINE_JOIN_ROUND : CAIRO_LINE_JOIN_MITER);
  cairo_stroke(context);
}

void Canvas::Erase(const Shape& shape) {
  const Scope erasing = Erasing();
  // Only the ink's alpha counts in this mode; any opaque colour would do.
  Fill(shape, palette::Black);
}

void Canvas::Draw(const Canvas& picture, Vector2 position, float opacity) {
  cairo_set_source_surface(context_.get(), cairo_get_target(picture.context_.get()), position.x,
                           position.y);
  cairo_paint_with_alpha(context_.get(), opacity);
}

void Canvas::Soft(float spread, const Painter& painter, float opacity) {
  Canvas sheet(width_, height_);
  cairo_matrix_t origin;
  cairo_get_matrix(context_.get(), &origin);
  // The painter's coordinates must mean the same on the sheet as here. The clip isn't copied: it
  // cuts the finished blur, not what goes into it.
  cairo_set_matrix(sheet.context_.get(), &origin);
  painter(sheet);
  if (spread > 0) sheet.Blur(spread);
  // The sheet is already in pixels of this canvas. Without the reset, a point that At({10, 0}) put
  // at x = 10 would be moved again, to 20.
  const Scope unmoved(context_.get(), [&] { cairo_identity_matrix(context_.get()); });
  Draw(sheet, {0, 0}, opacity);
}

// Goes through Soft without a blur, so that the colours are laid over the old paint instead of
// replacing it.
void Canvas::Shade(const std::function<Rgba(Vector2)>& colourAt) {
  Soft(0, [&](Canvas& sheet) {
    EditPixels(sheet.context_.get(), [&](unsigned char* bytes) {
      auto* pixel = reinterpret_cast<std::uint32_t*>(bytes);
      for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) *pixel++ = Premultiplied(colourAt({x + 0.5f, y + 0.5f}));
      }
    });
  });
}

// The painter sees a canvas whose (0, 0) is the cell's corner. A cell that sticks out throws
// std::out_of_range, as Cairo would crop it silently.
void Canvas::Cell(Rectangle cell, const Painter& painter) {
  if (cell.X < 0 || cell.Y < 0 || cell.Right() > width_ || cell.Bottom() > height_) {
    throw std::out_of_range("the cell at " + std::to_string(cell.X) + ", " +
                            std::to_string(cell.Y) + " reaches beyond its sheet");
  }
  Canvas picture(cell.Width, cell.Height);
  painter(picture);
  const Scope unmoved(context_.get(), [&] { cairo_identity_matrix(context_.get()); });
  Draw(picture, cell.Location().ToVector());
}

void Canvas::Cells(std::span<const Rectangle> cells, const SeriesPainter& painter) {
  for (int index = 0; index < std::ssize(cells); ++index) {
    Cell(cells[index], [&](Canvas& cell) { painter(cell, index); });
  }
}

void Canvas::Frames(Rectangle first, int count, const SeriesPainter& painter) {
  for (int index = 0; index < count; ++index) {
    Cell(first.Moved(index * first.Width, 0), [&](Canvas& cell) { painter(cell, index); });
  }
}

void Canvas::Frames(int count, const SeriesPainter& painter) {
  // Whole-number division: 100 px in 3 frames makes cells 33 px wide and leaves the last column
  // bare. `count` must not be 0.
  Frames({0, 0, width_ / count, height_}, count, painter);
}

void Canvas::Save(const std::string& file) const {
  // A Cairo context keeps its first error and ignores later drawing, so this one check covers all
  // the painting done on it.
  cairo_status_t status = cairo_status(context_.get());
  if (status == CAIRO_STATUS_SUCCESS) {
    status = cairo_surface_write_to_png(cairo_get_target(context_.get()), file.c_str());
  }
  if (status != CAIRO_STATUS_SUCCESS) {
    throw std::runtime_error(file + ": " + cairo_status_to_string(status));
  }
}

// Adds to the current path, with points placed by the matrix in force at this moment.
void Canvas::Trace(const Shape& shape) {
  cairo_t* context = context_.get();
  for (const auto& [kind, to, first, second] : shape.Steps()) {
    switch (kind) {
      case Shape::Verb::Move: cairo_move_to(context, to.x, to.y); break;
      case Shape::Verb::Line: cairo_line_to(context, to.x, to.y); break;
      case Shape::Verb::Close: cairo_close_path(context); break;
      case Shape::Verb::Curve:
        cairo_curve_to(context, first.x, first.y, second.x, second.y, to.x, to.y);
        break;
    }
  }
}

void Canvas::Blur(float spread) {
  // Three passes of this radius reach three times as far: a spread of 8 gives radius 4 and touches
  // pixels up to 12 away.
  const int radius = std::max(1, RoundToInt(spread / 2));
  const int rowBytes = width_ * Channels;
  EditPixels(context_.get(), [&](unsigned char* bytes) {
    // Blurring rows and then columns equals a blur in both directions. Channels can be treated
    // apart because they are premultiplied, so clear pixels add no dark fringe.
    for (int y = 0; y < height_; ++y) {
      for (int channel = 0; channel < Channels; ++channel) {
        BlurLine(bytes + y * rowBytes + channel, width_, Channels, radius);
      }
    }
    for (int column = 0; column < rowBytes; ++column) {
      BlurLine(bytes + column, height_, rowBytes, radius);
    }
  });
}

}  // namespace tarn::bake
