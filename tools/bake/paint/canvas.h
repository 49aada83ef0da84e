// A picture being painted. It starts transparent.
#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>

#include "bake/paint/ink.h"
#include "bake/paint/shape.h"

using cairo_t = struct _cairo;

namespace tarn::bake {

class Canvas;
using Painter = std::function<void(Canvas&)>;
using SeriesPainter = std::function<void(Canvas&, int index)>;

enum class LineEnd { Round, Flat };

class Canvas {
 public:
  // Undoes a change of origin, clip or mode when it goes out of scope.
  class [[nodiscard]] Scope {
   public:
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;
    ~Scope();

   private:
    friend class Canvas;
    Scope(cairo_t* context, const std::function<void()>& change);

    cairo_t* context_;
  };

  Canvas(int width, int height);

  int Width() const { return width_; }
  int Height() const { return height_; }
  Vector2 Size() const { return Vector2(width_, height_); }
  Vector2 Centre() const { return Size() / 2.0f; }

  Scope At(Vector2 origin, float angle = 0, Vector2 scale = Vector2(1));
  Scope Inside(const Shape& shape);
  Scope OnPaintOnly();  // new paint sticks only where there is paint already
  Scope Erasing();      // new paint takes the old away, as far as it is opaque

  void Flood(const Ink& ink);
  void Fill(const Shape& shape, const Ink& ink);
  void Stroke(const Shape& shape, const Ink& ink, float width = 1, LineEnd end = LineEnd::Round);
  void Erase(const Shape& shape);
  void Draw(const Canvas& picture, Vector2 position = {0, 0}, float opacity = 1);

  // Paints on a clear sheet with this canvas's origin, blurs that by about `spread` px (which may
  // be 0) and lays it on: glows, shadows and translucent groups.
  void Soft(float spread, const Painter& painter, float opacity = 1);

  // Paints each pixel with the colour for its centre. Like Cell and Frames it ignores the origin.
  void Shade(const std::function<Rgba(Vector2)>& colourAt);

  // Paints one rectangle of an atlas as a canvas of its own, so that nothing spills out of it.
  void Cell(Rectangle cell, const Painter& painter);

  // Each paints a series of cells: those listed, a row of them from the first, or a row that fills
  // the canvas.
  void Cells(std::span<const Rectangle> cells, const SeriesPainter& painter);
  void Frames(Rectangle first, int count, const SeriesPainter& painter);
  void Frames(int count, const SeriesPainter& painter);

  void Save(const std::string& file) const;  // as PNG; throws std::runtime_error

 private:
  void Trace(const Shape& shape);
  void Blur(float spread);

  int width_;
  int height_;
  std::unique_ptr<cairo_t, void (*)(cairo_t*)> context_;
};

}  // namespace tarn::bake
