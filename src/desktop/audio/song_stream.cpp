/*
 * Streams a song through a fixed set of buffers, which pass from idle to queued to heard and back
 * to idle. Refill drives this, and also starts the source for Play and Resume, so state_ must be
 * Playing before it is called. Stop returns every buffer to the idle list.
 */
#include "desktop/audio/song_stream.h"

#include <AL/alext.h>

namespace desktop {

SongStream::SongStream() : scratch_(SamplesPerPiece) {
  alSourcei(source_.Name(), AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
  Stop();
}

void SongStream::Play(const Song& song) {
  Stop();
  file_.emplace(song.File);
  state_ = SoundState::Playing;
  Refill();
}

void SongStream::Pause() {
  if (state_ != SoundState::Playing) return;
  state_ = SoundState::Paused;
  alSourcePause(source_.Name());
}

void SongStream::Resume() {
  if (state_ != SoundState::Paused) return;
  state_ = SoundState::Playing;
  Refill();
}

void SongStream::Stop() {
  state_ = SoundState::Stopped;
  // The queue can be detached only from a source that is not playing, so the rewind comes first.
  alSourceRewind(source_.Name());
  alSourcei(source_.Name(), AL_BUFFER, 0);
  idleBuffers_.clear();
  for (const AlBuffer& buffer : buffers_) idleBuffers_.push_back(buffer.Name());
  file_.reset();
}

void SongStream::SetMuted(bool muted) { alSourcef(source_.Name(), AL_GAIN, muted ? 0 : 1); }

void SongStream::Refill() {
  if (state_ != SoundState::Playing) return;

  // Asked first: a source that ran dry after the reclaim would start again with old pieces.
  const bool isSounding = source_.Get(AL_SOURCE_STATE) == AL_PLAYING;
  ReclaimHeardPieces();
  while (!idleBuffers_.empty() && QueuePiece()) idleBuffers_.pop_back();

  // With all 32 buffers idle, nothing is left to hear and the song is over.
  if (idleBuffers_.size() == PieceCount) {
    Stop();
  } else if (!isSounding) {
    alSourcePlay(source_.Name());
  }
}

void SongStream::ReclaimHeardPieces() {
  for (ALint heard = source_.Get(AL_BUFFERS_PROCESSED); heard > 0; --heard) {
    alSourceUnqueueBuffers(source_.Name(), 1, &idleBuffers_.emplace_back());
  }
}

bool SongStream::QueuePiece() {
  const ALuint buffer = idleBuffers_.back();
  // On failure the buffer stays idle, as the caller pops it only on success. A repeating song is
  // rewound just once per call, so a file that yields nothing cannot loop for ever.
  if (!file_->ReadInto(buffer, scratch_)) {
    if (!isRepeating_) return false;
    file_->Rewind();
    if (!file_->ReadInto(buffer, scratch_)) return false;
  }
  alSourceQueueBuffers(source_.Name(), 1, &buffer);
  return true;
}

}  // namespace desktop
