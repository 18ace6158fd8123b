// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/AlsaLibrary.h"

#include <dlfcn.h>

namespace pentro {

namespace {

// Points function at the symbol name of library; false when the library lacks it.
template <typename Function>
bool Bind(void* library, const char* name, Function& function) {
  function = reinterpret_cast<Function>(::dlsym(library, name));
  return function != nullptr;
}

}  // namespace

std::unique_ptr<AlsaLibrary> AlsaLibrary::Open() {
  void* handle = ::dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) return nullptr;
  std::unique_ptr<AlsaLibrary> alsa(new AlsaLibrary(handle));
  if (Bind(handle, "snd_pcm_open", alsa->pcmOpen) &&
      Bind(handle, "snd_pcm_set_params", alsa->pcmSetParams) &&
      Bind(handle, "snd_pcm_writei", alsa->pcmWritei) &&
      Bind(handle, "snd_pcm_recover", alsa->pcmRecover) &&
      Bind(handle, "snd_pcm_drain", alsa->pcmDrain) &&
      Bind(handle, "snd_pcm_close", alsa->pcmClose) &&
      Bind(handle, "snd_lib_error_set_handler", alsa->libErrorSetHandler) &&
      Bind(handle, "snd_config_update_free_global", alsa->configFree_))
    return alsa;
  return nullptr;
}

AlsaLibrary::~AlsaLibrary() {
  // The global configuration holds the plugins' libraries, which go with it; then the library
  // itself can go.
  if (configFree_ != nullptr) configFree_();
  ::dlclose(handle_);
}

}  // namespace pentro
