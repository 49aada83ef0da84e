// The song player. It decodes a few seconds ahead of what is heard, a piece at a time.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "desktop/audio/al_objects.h"
#include "desktop/audio/sound_file.h"
#include "desktop/prelude.h"
#include "kit/audio/audio_device.h"

namespace desktop {

class SongStream final : public MediaPlayer {
 public:
  SongStream();

  void Play(const Song& song) override;
  void Pause() override;
  void Resume() override;
  void Stop() override;
  SoundState State() const override { return state_; }
  void SetRepeating(bool repeating) override { isRepeating_ = repeating; }
  void SetMuted(bool muted) override;

  // Replaces the pieces that have been heard. Call it in every frame.
  void Refill();

 private:
  // Three seconds of stereo in all, which outlasts the longest load.
  static constexpr std::size_t PieceCount = 32;
  static constexpr std::size_t SamplesPerPiece = 8192;

  void ReclaimHeardPieces();
  bool QueuePiece();

  std::array<AlBuffer, PieceCount> buffers_;
  AlSource source_;  // after the buffers, which cannot be deleted while it holds them
  std::vector<ALuint> idleBuffers_;
  std::vector<short> scratch_;
  std::optional<SoundFile> file_;
  SoundState state_ = SoundState::Stopped;
  bool isRepeating_ = false;
};

}  // namespace desktop
