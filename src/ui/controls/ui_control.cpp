/*
 * Keeps a tree of controls whose sizes are computed on demand and then cached. A change of
 * position, size or children marks the cached sizes above it as stale, up to the first control
 * whose size was set by hand. Updates, input and drawing go down the tree in the order of the
 * children. A parent owns its children: insertion takes ownership and removal hands it back.
 */
#include "ui/controls/ui_control.h"

#include <algorithm>
#include <glm/common.hpp>
#include <stdexcept>

namespace tarn {

void UiControl::SetPosition(Vector2 position) {
  position_ = position;
  InvalidateParentSize();
}

Vector2 UiControl::Size() {
  if (!isSizeValid_) {
    size_ = ComputeSize();
    isSizeValid_ = true;
  }
  return size_;
}

void UiControl::SetSize(Vector2 size) {
  size_ = size;
  isSizeValid_ = true;
  autoSize_ = false;
  InvalidateParentSize();
}

void UiControl::InvalidateSize() {
  // A size set by hand does not depend on the content, so the news of a change stops here and the
  // ancestors keep their sizes.
  if (!autoSize_) return;
  isSizeValid_ = false;
  InvalidateParentSize();
}

void UiControl::InvalidateParentSize() {
  if (parent_ != nullptr) parent_->InvalidateSize();
}

Vector2 UiControl::ComputeSize() {
  if (children_.empty()) return {};
  const auto corner = [](UiControl& child) { return child.Position() + child.Size(); };
  // Starts from a real corner instead of zero, so the result can be negative: a lone child of size
  // (10, 10) at (-50, -20) gives (-40, -10).
  Vector2 size = corner(*children_.front());
  for (const auto& child : children_) size = glm::max(size, corner(*child));
  return size;
}

UiControl& UiControl::AddChild(std::unique_ptr<UiControl> child) {
  return InsertChild(std::move(child), ChildCount());
}

UiControl& UiControl::InsertChild(std::unique_ptr<UiControl> child, int index) {
  // An index equal to the count is valid and appends.
  if (index < 0 || index > ChildCount()) throw std::out_of_range("No such place for a control");
  UiControl& added = **children_.insert(children_.begin() + index, std::move(child));
  added.parent_ = this;
  OnChildAdded(index, added);
  return added;
}

std::unique_ptr<UiControl> UiControl::RemoveChildAt(int index) {
  // A bad index throws here, before anything has changed. Moving the pointer out first keeps the
  // child alive through the erase, for the hook and the caller.
  std::unique_ptr<UiControl> child = std::move(children_.at(index));
  child->parent_ = nullptr;
  children_.erase(children_.begin() + index);
  OnChildRemoved(index, *child);
  return child;
}

std::unique_ptr<UiControl> UiControl::RemoveChild(UiControl& child) {
  if (child.parent_ != this) throw std::logic_error("The control is not a child of this one");
  const auto place = std::ranges::find(children_, &child, &std::unique_ptr<UiControl>::get);
  return RemoveChildAt(static_cast<int>(place - children_.begin()));
}

// A moved control leaves its parent before it is inserted, so an index within the same parent
// counts without it: the first of three goes to the end with index 2.
std::unique_ptr<UiControl> UiControl::Detach() {
  if (parent_ == nullptr) throw std::logic_error("The control has no parent to take it from");
  return parent_->RemoveChild(*this);
}

// The three passes go by index, because a child may add a sibling on the way.
void UiControl::Update(const GameTime& time) {
  for (int i = 0; i < ChildCount(); ++i) GetChild(i).Update(time);
}

void UiControl::HandleInput(const InputSnapshot& input) {
  for (int i = 0; i < ChildCount(); ++i) GetChild(i).HandleInput(input);
}

void UiControl::Draw(UiDrawContext context) {
  // Kept apart because the loop overwrites the offset; otherwise each child's position would add
  // to that of the siblings before it.
  const Vector2 origin = context.Offset;
  for (int i = 0; i < ChildCount(); ++i) {
    UiControl& child = GetChild(i);
    if (!child.IsVisible) continue;
    context.Offset = origin + child.Position();
    child.Draw(context);
  }
}

void UiControl::DrawTree(SpriteBatch& batch, Vector2 offset, const GameTime& time) {
  if (!IsVisible) return;
  batch.Begin();
  // A parent adds the position of its child before drawing it; the root has no parent to do so,
  // and its own is added here.
  Draw({.Time = time, .Batch = batch, .Offset = offset + position_});
  batch.End();
}

}  // namespace tarn
