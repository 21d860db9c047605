// SPDX-License-Identifier: MIT
// Preloaded into the program under test to make the thread that plays a sound run late, as on a
// loaded machine:
//   STOPWATCH_SHIM_SOUND_STARTED  a file created when the first sound reaches the sound card
// Each write to the sound card takes a second, so that the program can be closed while it plays.
// Once the playing thread has told the program that it is done, it pauses after each lock it
// releases, and a library unloaded meanwhile keeps the program until the thread goes on: a thread
// still on its way out of a library the program unloads then always runs with the library gone.
#include <dlfcn.h>
#include <fcntl.h>
#include <link.h>
#include <pthread.h>
#include <semaphore.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>

// The sound card is only passed through: no ALSA header is needed.
struct _snd_pcm;

namespace {

using WriteFrames = long (*)(_snd_pcm*, const void*, unsigned long);
using Post = int (*)(sem_t*);
using Unlock = int (*)(pthread_mutex_t*);
using Close = int (*)(void*);

thread_local bool playing = false;
thread_local bool done = false;
std::atomic<int> paused{0};
std::atomic<unsigned> pausesEnded{0};

void SaySoundStarted() {
  const char* path = std::getenv("STOPWATCH_SHIM_SOUND_STARTED");
  if (path == nullptr) return;
  const int file = open(path, O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
  if (file >= 0) close(file);
}

// Libraries mapped now.
int LoadedCount() {
  int count = 0;
  dl_iterate_phdr(
      [](dl_phdr_info*, size_t, void* Count) {
        ++*static_cast<int*>(Count);
        return 0;
      },
      &count);
  return count;
}

}  // namespace

// The sound driver is loaded privately, so its sound library is looked up by name.
extern "C" long snd_pcm_writei(_snd_pcm* Pcm, const void* Frames, unsigned long Count) {
  static const auto real = reinterpret_cast<WriteFrames>(
      dlsym(dlopen("libasound.so.2", RTLD_NOW | RTLD_NOLOAD), "snd_pcm_writei"));
  if (!playing) SaySoundStarted();
  playing = true;
  sleep(1);
  return real(Pcm, Frames, Count);
}

// How the playing thread tells the program, waiting for it to end, that it is done.
extern "C" int sem_post(sem_t* Semaphore) {
  static const auto real = reinterpret_cast<Post>(dlsym(RTLD_NEXT, "sem_post"));
  if (playing) done = true;
  return real(Semaphore);
}

extern "C" int pthread_mutex_unlock(pthread_mutex_t* Mutex) {
  static const auto real = reinterpret_cast<Unlock>(dlsym(RTLD_NEXT, "pthread_mutex_unlock"));
  const int result = real(Mutex);
  if (done) {
    ++paused;
    usleep(50 * 1000);
    --paused;
    ++pausesEnded;
  }
  return result;
}

extern "C" int dlclose(void* Library) {
  static const auto real = reinterpret_cast<Close>(dlsym(RTLD_NEXT, "dlclose"));
  const int loaded = LoadedCount();
  const int result = real(Library);
  if (LoadedCount() < loaded && paused > 0) {
    const unsigned ended = pausesEnded;
    for (int waited = 0; pausesEnded == ended && waited < 2000; ++waited) usleep(1000);
    usleep(20 * 1000);  // time for the thread to go on
  }
  return result;
}
