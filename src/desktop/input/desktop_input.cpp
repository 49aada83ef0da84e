/*
 * Queues key and button events and turns them, at each Update, into touches, pad state and tilt.
 * Stick moves and pointers skip the queue and act at once. controls_ is the real state, while
 * shown_ is the game's copy, blank while a modal is open and until the key that answered it is let
 * go. Update applies the queue, settles who receives input, then serves the modal and last the
 * game; each step relies on the one before.
 */
#include "desktop/input/desktop_input.h"

#include <algorithm>
#include <utility>

namespace desktop {
namespace {

constexpr std::size_t UsualChanges = 64;

}  // namespace

DesktopInput::DesktopInput(Modal* modal) : modal_(modal) { changes_.reserve(UsualChanges); }

void DesktopInput::SetConnected(int pad, bool connected) {
  // Changes still queued for this pad would otherwise land on the fresh state set below, and could
  // leave a button held.
  std::erase_if(changes_, [&](const Change& change) {
    const auto* button = std::get_if<PadButton>(&change.Control);
    return button != nullptr && button->Pad == pad;
  });
  controls_.Pads[pad] = {.IsConnected = connected};
}

void DesktopInput::PressPointer(int id, Vector2 position) {
  Receiver().Panel.Press(id, position);
  Receiver().Fingers.ResetChoice();
}

void DesktopInput::LetGoOfEverything() {
  changes_.clear();
  controls_.Keyboard = {};
  for (GamePadState& pad : controls_.Pads) pad = {.IsConnected = pad.IsConnected};
  Receiver().Panel.CancelAll();
}

std::optional<Rectangle> DesktopInput::Focus() const {
  return isCaptured_ ? std::nullopt : game_.Fingers.Focus();
}

void DesktopInput::Update(TimeSpan elapsed) {
  // Read before the queue is applied, so that only a new press of Back reaches the modal, not one
  // held since earlier.
  const bool heldBack = controls_.Holds(Command::Back);
  ApplyChanges();
  FollowModal();
  UpdateModal(elapsed, !heldBack && controls_.Holds(Command::Back));
  UpdateGame(elapsed);
}

// A control's second change waits for the next update, and everything after it waits too.
void DesktopInput::ApplyChanges() {
  auto change = changes_.begin();
  for (; change != changes_.end(); ++change) {
    // Looks only at the entries before this one. If Space goes down and up between two updates,
    // the press applies now and the release stays queued.
    if (std::ranges::find(changes_.begin(), change, change->Control, &Change::Control) != change) {
      break;
    }
    if (const auto* button = std::get_if<PadButton>(&change->Control)) {
      controls_.SetButton(button->Pad, button->Button, change->IsDown);
    } else {
      controls_.Keyboard.Set(std::get<Keys>(change->Control), change->IsDown);
    }
  }
  changes_.erase(changes_.begin(), change);
}

void DesktopInput::FollowModal() {
  const bool isOpen = modal_ != nullptr && modal_->IsOpen();
  // Must come before isCaptured_ changes: Receiver still names the surface that is losing the
  // input, and its touches are the ones to cancel.
  if (isOpen != isCaptured_) Receiver().Panel.CancelAll();
  isCaptured_ = isOpen;

  // The key that closed the modal is not meant for the game behind it.
  const bool holdsAnswer = controls_.Holds(Command::Back) || controls_.Holds(Command::Confirm);
  isHiddenFromGame_ = isCaptured_ || (isHiddenFromGame_ && holdsAnswer);
}

void DesktopInput::UpdateModal(TimeSpan elapsed, bool backWentDown) {
  // Runs even while closed, so that a key already held when the modal opens is not taken for a new
  // press.
  overlay_.Fingers.Update(controls_, isCaptured_ ? modal_->GetTouchTargets() : TouchTargets{});
  overlay_.Panel.Update(elapsed);
  if (!isCaptured_) return;
  if (backWentDown) {
    modal_->HandleBack();
  } else {
    modal_->HandleInput(overlay_.Panel.GetState(), overlay_.Fingers.Choice());
  }
}

void DesktopInput::UpdateGame(TimeSpan elapsed) {
  shown_ = isHiddenFromGame_ ? Controls{} : controls_;
  game_.Fingers.Update(shown_, targets_);
  game_.Panel.Update(elapsed);

  // Games read Space for themselves too, and the one that resumed play must not also jump.
  if (game_.Fingers.IsConfirmLeftOver()) shown_.Keyboard.Set(Keys::Space, false);

  if (onAcceleration_) onAcceleration_(0, -FullTilt * shown_.Steering(), -1);
}

GamePadState DesktopInput::GamePad(PlayerIndex player) const {
  const auto index = static_cast<std::size_t>(player);
  GamePadState pad = shown_.Pads[index];
  // A blank shown_ says nothing true about which pads are plugged in, so that comes from the real
  // state.
  pad.IsConnected = controls_.Pads[index].IsConnected;

  // Every pad steers and presses for the first player, so every pad goes back for them too.
  const bool goesBack =
      player == PlayerIndex::One ? shown_.Holds(Command::Back) : pad.IsButtonDown(Buttons::B);
  if (goesBack) pad.Down = pad.Down | Buttons::Back;
  return pad;
}

void DesktopInput::SetAccelerationHandler(AccelerationHandler handler) {
  onAcceleration_ = std::move(handler);
}

}  // namespace desktop
