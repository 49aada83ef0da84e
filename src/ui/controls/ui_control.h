// A node in a tree of controls, each placed relative to its parent.
#pragma once

#include <memory>
#include <vector>

#include "kit/graphics/sprite_batch.h"
#include "shell/screens/control_screen.h"

namespace tarn {

// Passed by value, so that a control may change its copy for its children.
struct UiDrawContext {
  GameTime Time;
  SpriteBatch& Batch;                          // already begun
  Vector2 Offset{};                            // where the control's origin lies on the screen
  const Texture2D* FallbackTexture = nullptr;  // for an image that has none of its own
};

class UiControl : public ControlTree {
 public:
  UiControl() = default;
  UiControl(const UiControl&) = delete;
  UiControl& operator=(const UiControl&) = delete;

  // An invisible control is still updated, gets input and counts in its parent's size.
  bool IsVisible = true;

  Vector2 Position() const { return position_; }
  void SetPosition(Vector2 position);

  // Follows the content, until a size is set.
  Vector2 Size();
  void SetSize(Vector2 size);
  void InvalidateSize();
  bool IsSizeValid() const { return isSizeValid_; }
  bool AutoSize() const { return autoSize_; }

  // Later children are drawn over earlier ones. A bad index throws std::out_of_range.
  UiControl* Parent() const { return parent_; }
  int ChildCount() const { return static_cast<int>(children_.size()); }
  UiControl& GetChild(int index) const { return *children_.at(index); }
  UiControl& AddChild(std::unique_ptr<UiControl> child);
  UiControl& InsertChild(std::unique_ptr<UiControl> child, int index);
  std::unique_ptr<UiControl> RemoveChildAt(int index);
  std::unique_ptr<UiControl> RemoveChild(UiControl& child);  // std::logic_error for a stranger

  // These two take the control from its present parent, which may be this one.
  UiControl& AddChild(UiControl& child) { return AddChild(child.Detach()); }
  UiControl& InsertChild(UiControl& child, int index) { return InsertChild(child.Detach(), index); }

  void Update(const GameTime& time) override;
  void HandleInput(const InputSnapshot& input) override;
  void DrawTree(SpriteBatch& batch, Vector2 offset, const GameTime& time) final;

  // Draws the children; an override puts its own content over them.
  virtual void Draw(UiDrawContext context);

 protected:
  // The furthest bottom right corner of any child.
  virtual Vector2 ComputeSize();

  virtual void OnChildAdded(int /*index*/, UiControl&) { InvalidateSize(); }
  virtual void OnChildRemoved(int /*index*/, UiControl&) { InvalidateSize(); }

 private:
  std::unique_ptr<UiControl> Detach();
  void InvalidateParentSize();

  std::vector<std::unique_ptr<UiControl>> children_;
  UiControl* parent_ = nullptr;
  Vector2 position_{};
  Vector2 size_{};
  bool isSizeValid_ = false;
  bool autoSize_ = true;
};

}  // namespace tarn
