#include "platform/Sound.h"

#include <QSoundEffect>
#include <QUrl>

namespace pentro {

namespace {

// In the order of the sound numbers.
constexpr std::array<const char*, kSoundCount> kSoundFiles = {
    "qrc:/sounds/pent_err.wav",  //
    "qrc:/sounds/pent_don.wav",  //
    "qrc:/sounds/pent_ok.wav",   //
    "qrc:/sounds/pent_sho.wav",  //
    "qrc:/sounds/pent_que.wav",  //
    "qrc:/sounds/pent_inp.wav",  //
};

SoundBank* installedBank = nullptr;

}  // namespace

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
  const auto index = static_cast<std::size_t>(n - 1);
  QSoundEffect*& effect = effects_[index];
  if (effect == nullptr) {
    effect = new QSoundEffect(this);
    effect->setSource(QUrl(QString::fromLatin1(kSoundFiles[index])));
  }
  // QSoundEffect plays asynchronously and starts once the file is loaded; a sound that cannot be
  // played (no device, no file) stays silent.
  effect->play();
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
