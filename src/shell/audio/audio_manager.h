// The game's sound: named sounds, pools for those that overlap, the songs and the two switches.
#pragma once

#include <array>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "kit/core/random.h"
#include "kit/game.h"
#include "shell/audio/sound_names.h"
#include "shell/prelude.h"

namespace tarn {

// Unknown names are ignored. Without a game there are no sounds, and playing one does nothing.
class AudioManager : public GameComponent {
 public:
  static inline bool MusicEnabled = true;
  static inline bool SoundEnabled = true;
  static inline bool MusicChanged = false;          // the next update applies the switch
  static inline bool MusicResumeRequested = false;  // the next update switches music on
  static inline Song ResultSong;
  static inline Song GameplaySong;

  // Adds the component to the game. The caller keeps it alive.
  static std::unique_ptr<AudioManager> Initialize(Game& game);
  using GameComponent::Initialize;
  ~AudioManager() override;

  static AudioManager* Instance() { return instance_; }
  bool IsLoaded() const { return isLoaded_; }

  void LoadContent() override;
  void Update(const GameTime& time) override;

  static void PlaySound(std::string_view name) { PlaySoundPitched(name, 0); }
  static void PlaySoundPitched(std::string_view name, float pitch);
  static void PlaySoundRandomPitch(std::string_view name);
  static void PlayLoop(std::string_view name);  // whatever the switches say
  static void StopSound(std::string_view name);
  static SoundEffectInstance* GetSound(std::string_view name);

  // These four cover the named sounds only.
  static void StopAllSounds();
  static bool IsAnySoundPlaying();
  static void PauseAllSounds(bool resume);
  static void PauseLoopedSounds(bool resume);

  static void PlayOneShot(const SoundEffect& effect, float pitch = 0);

  // Each takes the first idle voice of its pool, and is dropped if there is none.
  static void PlayPooledA() { PlayPooled(PoolA, 0.0f); }
  static void PlayPooledAMid() { PlayPooled(PoolA, 0.3f); }
  static void PlayPooledAHigh() { PlayPooled(PoolA, 0.6f); }
  static void PlayPooledB() { PlayPooled(PoolB, 0.0f); }
  static void PlayPooledC() { PlayPooled(PoolC, 0.0f); }
  static void PlayPooledCLow() { PlayPooled(PoolC, -0.5f); }
  static void PlayPooledD() { PlayPooled(PoolD, std::nullopt); }
  static void PlayPooledE() { PlayPooled(PoolE, std::nullopt); }
  static void StopPooledD();

  // The pooled plays by what they are for.
  static void PlayLargeImpactSound() { PlayPooledA(); }
  static void PlayMediumImpactSound() { PlayPooledAMid(); }
  static void PlaySmallImpactSound() { PlayPooledAHigh(); }
  static void PlayStarSound() { PlayPooledAMid(); }
  static void PlayPickUpSound() { PlayPooledB(); }
  static void PlayPressSound() { PlayPooledC(); }
  static void PlayRetrySound() { PlayPooledCLow(); }
  static void PlayLaunchSound() { PlayPooledD(); }
  static void PlayRecordSound() { PlayPooledE(); }

  // The rest needs a game. Callers start songs and loops only while MusicEnabled is set.
  static MediaPlayer& Songs();
  static void PlaySong(const Song& song);  // repeating

  // If music is on, halts the song and starts the pause panel's loop.
  static void StartPauseMusic();

  static bool IsOtherAudioPlaying();
  static void ShowMusicConflictAlert();

 private:
  using Voice = std::unique_ptr<SoundEffectInstance>;
  using SoundTable = std::map<std::string_view, Voice>;
  enum Pool { PoolA, PoolB, PoolC, PoolD, PoolE, PoolCount };

  explicit AudioManager(Game& game);

  static void ResetSwitches();
  static const Platform& GetPlatform();
  static const SoundTable& Sounds();
  static std::span<const Voice> VoicesOf(Pool pool);
  static void PlayPooled(Pool pool, std::optional<float> pitch);
  static void OnMusicAlertClicked(int button);

  Voice CreateVoice(std::string_view name);
  void LoadSoundTable();
  void ApplyMusicChange();
  void DropFinishedOneShots();

  static inline AudioManager* instance_ = nullptr;

  Game& game_;
  SoundTable sounds_;
  std::array<std::vector<Voice>, PoolCount> pools_;
  std::deque<Voice> oneShots_;
  Random pitchRandom_;
  bool isLoaded_ = false;
};

}  // namespace tarn
