// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <alsa/asoundlib.h>

#include <memory>

namespace pentro {

// The few functions of ALSA that the sounds need, from libasound.so.2 loaded while sounds play,
// so that a program at rest holds neither the library nor the configuration it reads.
class AlsaLibrary {
 public:
  // The library, loaded now; null when it or one of its functions is missing (the sounds are
  // then silent).
  static std::unique_ptr<AlsaLibrary> Open();
  // Frees ALSA's configuration and the plugins it loaded, and closes the library.
  ~AlsaLibrary();
  AlsaLibrary(const AlsaLibrary&) = delete;
  AlsaLibrary& operator=(const AlsaLibrary&) = delete;

  decltype(&snd_pcm_open) pcmOpen = nullptr;
  decltype(&snd_pcm_set_params) pcmSetParams = nullptr;
  decltype(&snd_pcm_writei) pcmWritei = nullptr;
  decltype(&snd_pcm_recover) pcmRecover = nullptr;
  decltype(&snd_pcm_drain) pcmDrain = nullptr;
  decltype(&snd_pcm_close) pcmClose = nullptr;
  decltype(&snd_lib_error_set_handler) libErrorSetHandler = nullptr;

 private:
  explicit AlsaLibrary(void* handle) : handle_(handle) {}

  void* handle_;
  decltype(&snd_config_update_free_global) configFree_ = nullptr;
};

}  // namespace pentro
