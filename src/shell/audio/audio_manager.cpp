/*
 * Plays sounds and songs through static calls that reach the live manager by instance_.
 * LoadContent gives each named sound one voice in a table and each pool several voices of one
 * sound, while one-shots wait in a queue until they have stopped. Without a manager the sound
 * calls do nothing, but whatever needs the platform, such as the songs, throws. The music switches
 * are flags that Update acts on once per call.
 */
#include "shell/audio/audio_manager.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

#include "kit/services/system_services.h"

namespace tarn {
namespace {

// A pool finds its row by position, so the order matters: pools_[3] gets three voices of
// LaunchSound.
struct PoolDef {
  std::string_view Sound;
  int Voices = 0;
};

// Pools A to E.
constexpr PoolDef PoolDefs[]{
    {ImpactSound, 6}, {PickUpSound, 6}, {PressSound, 4}, {LaunchSound, 3}, {RecordSound, 3}};

void PlayAt(SoundEffectInstance& voice, float pitch) {
  voice.SetPitch(pitch);
  voice.Play();
}

void PauseOrResume(SoundEffectInstance& voice, bool resume) {
  if (resume) {
    voice.Resume();
  } else if (voice.State() == SoundState::Playing) {
    voice.Pause();
  }
}

}  // namespace

AudioManager::AudioManager(Game& game) : game_(game) {
  instance_ = this;
  ResetSwitches();
}

AudioManager::~AudioManager() {
  // Songs() throws once instance_ is null, so the player is stopped and unmuted first and
  // instance_ is cleared last.
  Songs().Stop();
  Songs().SetMuted(false);
  ResetSwitches();
  instance_ = nullptr;
}

std::unique_ptr<AudioManager> AudioManager::Initialize(Game& game) {
  std::unique_ptr<AudioManager> audio(new AudioManager(game));
  game.AddComponent(*audio);
  return audio;
}

void AudioManager::ResetSwitches() {
  MusicEnabled = SoundEnabled = true;
  MusicChanged = MusicResumeRequested = false;
}

void AudioManager::LoadContent() {
  ResultSong = game_.Content().FindSong(ResultSongFile.Name, ResultSongFile.Path);
  GameplaySong = game_.Content().FindSong(GameplaySongFile.Name, GameplaySongFile.Path);
  for (int pool = 0; pool < PoolCount; ++pool) {
    pools_[pool].resize(PoolDefs[pool].Voices);
    for (Voice& voice : pools_[pool]) voice = CreateVoice(PoolDefs[pool].Sound);
  }
  LoadSoundTable();
}

void AudioManager::LoadSoundTable() {
  for (const std::string_view name : SoundNames) sounds_[name] = CreateVoice(name);
  isLoaded_ = true;
}

// Makes a new instance on each call, which lets the voices of one pool overlap.
AudioManager::Voice AudioManager::CreateVoice(std::string_view name) {
  return game_.Content().LoadSound(std::string(SoundFolder).append(name)).CreateInstance();
}

void AudioManager::Update(const GameTime&) {
  // Runs before the check below, so a conflict found in one update mutes the songs in the next.
  if (std::exchange(MusicChanged, false)) ApplyMusicChange();
  DropFinishedOneShots();

  // The player's own music takes over, but the saved setting stays as it is.
  if (MusicEnabled && IsOtherAudioPlaying()) {
    MusicEnabled = false;
    MusicChanged = true;
  }
  // Comes after the conflict check so that the player's consent wins even if the other music was
  // still playing a moment ago.
  if (std::exchange(MusicResumeRequested, false)) MusicEnabled = MusicChanged = true;
}

void AudioManager::ApplyMusicChange() {
  Songs().SetMuted(!MusicEnabled);
  // Switching music off by hand only mutes the songs; the table's sounds stop too if other audio
  // is playing. Pools and one-shots carry on.
  if (!MusicEnabled && IsOtherAudioPlaying()) StopAllSounds();
}

void AudioManager::DropFinishedOneShots() {
  // Looks only at the front, so a finished one-shot stays queued behind a longer one that started
  // earlier.
  while (!oneShots_.empty() && oneShots_.front()->State() == SoundState::Stopped) {
    oneShots_.pop_front();
  }
}

const AudioManager::SoundTable& AudioManager::Sounds() {
  // An empty table lets callers search and loop without testing for a manager.
  static const SoundTable none;
  return instance_ != nullptr ? instance_->sounds_ : none;
}

SoundEffectInstance* AudioManager::GetSound(std::string_view name) {
  const auto found = Sounds().find(name);
  return found != Sounds().end() ? found->second.get() : nullptr;
}

void AudioManager::PlaySoundPitched(std::string_view name, float pitch) {
  SoundEffectInstance* const sound = GetSound(name);
  if (sound != nullptr && SoundEnabled) PlayAt(*sound, pitch);
}

void AudioManager::PlaySoundRandomPitch(std::string_view name) {
  // The float divisor keeps the fraction: a draw of 5 gives a pitch of 0.5, not 0.
  if (instance_ != nullptr) PlaySoundPitched(name, instance_->pitchRandom_.Next(2, 8) / 10.0f);
}

void AudioManager::PlayLoop(std::string_view name) {
  if (SoundEffectInstance* const sound = GetSound(name)) {
    PlayAt(*sound, 0);
    sound->SetLooped(true);
  }
}

void AudioManager::StopSound(std::string_view name) {
  if (SoundEffectInstance* const sound = GetSound(name)) sound->Stop();
}

void AudioManager::StopAllSounds() {
  for (const auto& [name, sound] : Sounds()) sound->Stop();
}

bool AudioManager::IsAnySoundPlaying() {
  return std::ranges::any_of(
      Sounds(), [](const auto& entry) { return entry.second->State() == SoundState::Playing; });
}

void AudioManager::PauseAllSounds(bool resume) {
  for (const auto& [name, sound] : Sounds()) PauseOrResume(*sound, resume);
}

void AudioManager::PauseLoopedSounds(bool resume) {
  for (const auto& [name, sound] : Sounds()) {
    if (sound->Settings().IsLooped) PauseOrResume(*sound, resume);
  }
}

void AudioManager::PlayOneShot(const SoundEffect& effect, float pitch) {
  if (instance_ != nullptr)
    PlayAt(*instance_->oneShots_.emplace_back(effect.CreateInstance()), pitch);
}

// None while sound is off.
std::span<const AudioManager::Voice> AudioManager::VoicesOf(Pool pool) {
  if (instance_ == nullptr || !SoundEnabled) return {};
  return instance_->pools_[pool];
}

// Takes the first stopped voice and drops the sound if all are busy: with six impact voices
// playing, a seventh impact is not heard. Without a pitch, the one in the voice's settings is
// used.
void AudioManager::PlayPooled(Pool pool, std::optional<float> pitch) {
  for (const Voice& voice : VoicesOf(pool)) {
    if (voice->State() != SoundState::Stopped) continue;
    PlayAt(*voice, pitch.value_or(voice->Settings().Pitch));
    return;
  }
}

void AudioManager::StopPooledD() {
  for (const Voice& voice : VoicesOf(PoolD)) voice->Stop();
}

const Platform& AudioManager::GetPlatform() {
  if (instance_ == nullptr) throw std::logic_error("there is no game to play music in");
  return instance_->game_.GetPlatform();
}

MediaPlayer& AudioManager::Songs() { return GetPlatform().Audio.Songs(); }

// Does not look at MusicEnabled, because ApplyMusicChange silences songs by muting the player, not
// by stopping them.
void AudioManager::PlaySong(const Song& song) {
  Songs().SetRepeating(true);
  Songs().Play(song);
}

void AudioManager::StartPauseMusic() {
  if (!MusicEnabled) return;
  if (Songs().State() == SoundState::Playing) Songs().Pause();
  PlayLoop(PauseLoopSound);
}

bool AudioManager::IsOtherAudioPlaying() { return GetPlatform().MusicPlayer.IsPlaying(); }

void AudioManager::ShowMusicConflictAlert() {
  GetPlatform().AlertViews.Show({"Other music is playing",
                                 "Stop it and play the game's music instead?",
                                 {"OK", "Keep my music"},
                                 OnMusicAlertClicked});
}

void AudioManager::OnMusicAlertClicked(int button) {
  // Button 0 is "OK". The alert may be answered after the manager has gone, when GetPlatform would
  // throw.
  if (button != 0 || instance_ == nullptr) return;
  MusicResumeRequested = true;
  GetPlatform().MusicPlayer.Stop();
}

}  // namespace tarn
