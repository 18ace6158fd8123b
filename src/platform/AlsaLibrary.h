// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <alsa/asoundlib.h>

namespace pentro {

// The few functions of ALSA that the sounds need, loaded from libasound.so.2 at the first
// sound, so that a run that plays none never maps the library.
struct AlsaLibrary {
  decltype(&snd_pcm_open) pcmOpen = nullptr;
  decltype(&snd_pcm_set_params) pcmSetParams = nullptr;
  decltype(&snd_pcm_writei) pcmWritei = nullptr;
  decltype(&snd_pcm_recover) pcmRecover = nullptr;
  decltype(&snd_pcm_drain) pcmDrain = nullptr;
  decltype(&snd_pcm_close) pcmClose = nullptr;
  decltype(&snd_lib_error_set_handler) libErrorSetHandler = nullptr;

  // The library of the run, loaded at the first call and kept to the end; null when it or one
  // of its functions is missing (the sounds are then silent).
  static const AlsaLibrary* Loaded();
};

}  // namespace pentro
