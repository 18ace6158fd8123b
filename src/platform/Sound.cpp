#include "platform/Sound.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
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

// Longest wait at the bank's end for sounds that are still loading.
constexpr int kLoadWaitMilliseconds = 2000;

}  // namespace

SoundBank::SoundBank(QObject* parent) : QObject(parent) {
  installedBank = this;
}

SoundBank::~SoundBank() {
  if (installedBank == this) installedBank = nullptr;
  // Qt Multimedia loads a sound in a thread of its own, which must be done before the sound
  // goes, and above all before the application object ends: a load still running then reads
  // what the application's end has freed. A sound still loading is given a moment to finish.
  QDeadlineTimer deadline(kLoadWaitMilliseconds);
  for (QSoundEffect*& effect : effects_) {
    if (effect == nullptr) continue;
    while (QCoreApplication::instance() != nullptr && effect->status() == QSoundEffect::Loading &&
           !deadline.hasExpired())
      QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 10);
    delete effect;
    effect = nullptr;
  }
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
