// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Sound.h"

#include "base/Bytes.h"
#include "platform/AlsaLibrary.h"

#include <QFile>

#include <array>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace pentro {

namespace {

// In the order of the sound numbers.
constexpr std::array<const char*, kSoundCount> kSoundFiles = {
    ":/sounds/pent_err.wav",  //
    ":/sounds/pent_don.wav",  //
    ":/sounds/pent_ok.wav",   //
    ":/sounds/pent_sho.wav",  //
    ":/sounds/pent_que.wav",  //
    ":/sounds/pent_inp.wav",  //
};

SoundBank* installedBank = nullptr;

// Sounds asked for while others wait are dropped beyond this many.
constexpr std::size_t kMostWaiting = 4;
// ALSA's buffer, in microseconds.
constexpr unsigned kLatencyMicroseconds = 100000;

// A sound's 16-bit samples, as its WAV file holds them.
struct Pcm {
  unsigned channels = 0;
  unsigned rate = 0;
  std::vector<std::int16_t> samples;
};

// Reads a WAV file of 16-bit PCM samples; nothing for any other file.
std::optional<Pcm> ReadWav(const QByteArray& file) {
  try {
    ByteReader reader(reinterpret_cast<const std::uint8_t*>(file.constData()),
                      static_cast<std::size_t>(file.size()));
    constexpr std::uint32_t kRiff = 0x46464952, kWave = 0x45564157, kFmt = 0x20746d66,
                            kData = 0x61746164;
    if (reader.U32() != kRiff) return std::nullopt;
    reader.Skip(4);
    if (reader.U32() != kWave) return std::nullopt;
    Pcm pcm;
    bool formatSeen = false;
    while (reader.Remaining() >= 8) {
      const std::uint32_t id = reader.U32();
      const std::uint32_t size = reader.U32();
      if (id == kFmt) {
        if (size < 16 || reader.U16() != 1) return std::nullopt;  // 1: integer PCM
        pcm.channels = reader.U16();
        pcm.rate = reader.U32();
        reader.Skip(6);  // byte rate, block align
        if (reader.U16() != 16 || pcm.channels == 0 || pcm.rate == 0) return std::nullopt;
        reader.Skip(size - 16);
        formatSeen = true;
      } else if (id == kData) {
        if (!formatSeen) return std::nullopt;
        pcm.samples.resize(std::min<std::size_t>(size, reader.Remaining()) / 2);
        for (std::int16_t& sample : pcm.samples)
          sample = static_cast<std::int16_t>(reader.U16());
        return pcm;
      } else {
        reader.Skip(size + (size & 1));
      }
    }
  } catch (const ShortRecord&) {
  }
  return std::nullopt;
}

// ALSA reports its failures on stderr unless it is given a handler; the sounds say nothing.
void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

// Plays one sound through ALSA's default device, waiting for its end; nothing when the device
// cannot be opened.
void PlayOnDevice(const AlsaLibrary& alsa, const Pcm& pcm) {
  snd_pcm_t* device = nullptr;
  if (alsa.pcmOpen(&device, "default", SND_PCM_STREAM_PLAYBACK, 0) < 0) return;
  if (alsa.pcmSetParams(device, SND_PCM_FORMAT_S16_LE, SND_PCM_ACCESS_RW_INTERLEAVED, pcm.channels,
                        pcm.rate, 1, kLatencyMicroseconds) == 0) {
    const std::int16_t* next = pcm.samples.data();
    auto framesLeft = static_cast<snd_pcm_uframes_t>(pcm.samples.size() / pcm.channels);
    while (framesLeft > 0) {
      snd_pcm_sframes_t written = alsa.pcmWritei(device, next, framesLeft);
      if (written < 0) written = alsa.pcmRecover(device, static_cast<int>(written), 1);
      if (written < 0) break;
      next += static_cast<std::size_t>(written) * pcm.channels;
      framesLeft -= static_cast<snd_pcm_uframes_t>(written);
    }
    alsa.pcmDrain(device);
  }
  alsa.pcmClose(device);
}

}  // namespace

// Plays the sounds one after the other in a thread of its own, so that a sound never holds up
// the window that asked for it.
class SoundBank::Player {
 public:
  Player() : thread_([this] { Run(); }) {}

  ~Player() {
    {
      std::lock_guard lock(mutex_);
      waiting_.clear();
      ending_ = true;
    }
    wake_.notify_one();
    thread_.join();
  }

  Player(const Player&) = delete;
  Player& operator=(const Player&) = delete;

  void Play(std::size_t index) {
    {
      std::lock_guard lock(mutex_);
      if (waiting_.size() >= kMostWaiting) return;
      waiting_.push_back(index);
    }
    wake_.notify_one();
  }

 private:
  void Run() {
    // Loaded for a run of sounds and closed when none is left waiting: a program at rest holds
    // none of ALSA.
    std::unique_ptr<AlsaLibrary> alsa;
    for (;;) {
      bool idle = false;
      {
        std::lock_guard lock(mutex_);
        idle = waiting_.empty();
      }
      // Closed outside the lock, which a window asking for a sound must never wait for long.
      if (idle) alsa.reset();
      std::size_t index = 0;
      {
        std::unique_lock lock(mutex_);
        wake_.wait(lock, [this] { return ending_ || !waiting_.empty(); });
        if (ending_) return;
        index = waiting_.front();
        waiting_.pop_front();
      }
      if (!loaded_[index]) {
        QFile file(QString::fromLatin1(kSoundFiles[index]));
        if (file.open(QIODevice::ReadOnly)) sounds_[index] = ReadWav(file.readAll());
        loaded_[index] = true;
      }
      if (!sounds_[index]) continue;
      if (!alsa) {
        alsa = AlsaLibrary::Open();
        if (alsa) alsa->libErrorSetHandler(IgnoreAlsaError);
      }
      if (alsa) PlayOnDevice(*alsa, *sounds_[index]);
    }
  }

  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::size_t> waiting_;
  bool ending_ = false;
  // Read by the thread alone.
  std::array<std::optional<Pcm>, kSoundCount> sounds_;
  std::array<bool, kSoundCount> loaded_{};
  std::thread thread_;
};

SoundBank::SoundBank(QObject* parent) : QObject(parent) {
  installedBank = this;
}

SoundBank::~SoundBank() {
  if (installedBank == this) installedBank = nullptr;
}

SoundBank* SoundBank::Installed() {
  return installedBank;
}

void SoundBank::Play(int n) {
  if (!enabled_ || n < 1 || n > kSoundCount) return;
  if (!player_) player_ = std::make_unique<Player>();
  player_->Play(static_cast<std::size_t>(n - 1));
  emit played(n);
}

void PlaySound(int n) {
  if (SoundBank* bank = SoundBank::Installed()) bank->Play(n);
}

void PlaySound(Sound sound) {
  PlaySound(static_cast<int>(sound));
}

void SetSoundsEnabled(bool enabled) {
  if (SoundBank* bank = SoundBank::Installed()) bank->SetEnabled(enabled);
}

}  // namespace pentro
