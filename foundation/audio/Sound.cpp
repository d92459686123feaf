/*
 * Forwards pause, resume and stop to the entry's audio source and does nothing while there is
 * none.
 */
#include "foundation/audio/Sound.h"

void Sound::Pause() {
    if (engine::AudioSource* s = AudioSource.Get()) s->Pause();
}

void Sound::UnPause() {
    if (engine::AudioSource* s = AudioSource.Get()) s->UnPause();
}

void Sound::Stop() {
    if (engine::AudioSource* s = AudioSource.Get()) s->Stop();
}
