// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

#include <memory>

namespace pentro {

// The six sounds, numbered as PlaySound takes them.
enum class Sound : int {
  Error = 1,     // pent_err.wav
  Done = 2,      // pent_don.wav
  Ok = 3,        // pent_ok.wav
  Show = 4,      // pent_sho.wav: a panel shows itself
  Question = 5,  // pent_que.wav
  Input = 6,     // pent_inp.wav: an input dialog
};

// Number of sounds.
inline constexpr int kSoundCount = 6;

// The program's sounds. The one bank of the run installs itself on construction; PlaySound plays
// through it. The sounds go to ALSA's default device, which a sound server (PulseAudio,
// PipeWire) provides; without one, or without a device, they are silent and say nothing.
class SoundBank : public QObject {
  Q_OBJECT

 public:
  // Makes the bank and installs it as the one PlaySound uses.
  explicit SoundBank(QObject* parent = nullptr);
  ~SoundBank() override;

  // The installed bank, or null.
  static SoundBank* Installed();

  // Sounds on or off (on at start).
  void SetEnabled(bool enabled) { enabled_ = enabled; }
  // True when sounds are on.
  bool Enabled() const { return enabled_; }

  // Starts playing sound n (1..6) when sounds are on; any other number plays nothing.
  void Play(int n);

 signals:
  // Emitted each time a sound is started.
  void played(int n);

 private:
  class Player;

  bool enabled_ = true;
  // Made on first use, so that a run without sounds never opens the audio system.
  std::unique_ptr<Player> player_;
};

// Plays sound n through the installed bank; nothing without one.
void PlaySound(int n);
// Plays a sound through the installed bank.
void PlaySound(Sound sound);
// Turns the sounds of the installed bank on or off.
void SetSoundsEnabled(bool enabled);

}  // namespace pentro
