// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/AlsaLibrary.h"

#include <dlfcn.h>

#include <optional>

namespace pentro {

namespace {

// Points function at the symbol name of library; false when the library lacks it.
template <typename Function>
bool Bind(void* library, const char* name, Function& function) {
  function = reinterpret_cast<Function>(::dlsym(library, name));
  return function != nullptr;
}

std::optional<AlsaLibrary> Load() {
  // Never closed: the sound thread may use it to the end of the run.
  void* library = ::dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
  if (library == nullptr) return std::nullopt;
  AlsaLibrary alsa;
  if (Bind(library, "snd_pcm_open", alsa.pcmOpen) &&
      Bind(library, "snd_pcm_set_params", alsa.pcmSetParams) &&
      Bind(library, "snd_pcm_writei", alsa.pcmWritei) &&
      Bind(library, "snd_pcm_recover", alsa.pcmRecover) &&
      Bind(library, "snd_pcm_drain", alsa.pcmDrain) &&
      Bind(library, "snd_pcm_close", alsa.pcmClose) &&
      Bind(library, "snd_lib_error_set_handler", alsa.libErrorSetHandler))
    return alsa;
  ::dlclose(library);
  return std::nullopt;
}

}  // namespace

const AlsaLibrary* AlsaLibrary::Loaded() {
  static const std::optional<AlsaLibrary> library = Load();
  return library ? &*library : nullptr;
}

}  // namespace pentro
