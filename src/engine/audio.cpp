/*
 * Plays named WAV files through OpenAL, with one voice and one buffer for each name. A name must
 * go through add_source before play, stop or set_pitch can find it. A null device_ means silence:
 * the OpenAL calls are then skipped, while looping, pitch and mute are still recorded, so callers
 * see the same state either way.
 */
#include "engine/audio.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <QFile>
#include <QtEndian>

#include "engine/detail/data_folder.h"
#include "engine/log.h"

namespace engine {

struct Audio::Device {
    ALCdevice* device = alcOpenDevice(nullptr);
    ALCcontext* context = device ? alcCreateContext(device, nullptr) : nullptr;

    // The context must be released as current before it is destroyed, and destroyed before its
    // device closes. Either handle is null if its opening failed.
    ~Device() {
        alcMakeContextCurrent(nullptr);
        if (context) alcDestroyContext(context);
        if (device) alcCloseDevice(device);
    }
};

Audio::Audio(Output output) {
    if (output == Output::none) return;
    device_ = std::make_unique<Device>();
    if (device_->context && alcMakeContextCurrent(device_->context)) return;
    log("no audio device: playing silently");
    device_.reset();
}

// Voices go before their buffers, because OpenAL does not delete a buffer that a source still
// uses. The context is still current here, as device_ is destroyed only after this body.
Audio::~Audio() {
    if (!device_) return;
    for (const auto& [name, source] : sources_) {
        alDeleteSources(1, &source.voice);
        alDeleteBuffers(1, &source.buffer);
    }
}

void Audio::add_source(std::string_view name, bool loops, float volume) {
    // Our synthesiser writes them all alike: a plain header, then 16-bit mono samples.
    constexpr int header_size = 44;
    constexpr int rate_offset = 24;
    QFile file(detail::data_path(fmt::format("sound/{}.wav", name)));
    if (!file.open(QIODevice::ReadOnly) || file.size() < header_size) {
        return report_fault(fmt::format("no file for the sound {}", name));
    }
    // The entry is made before the test for a device, so that a silent game knows the name as
    // well.
    Source& source = sources_[std::string(name)];
    source.loops = loops;
    if (!device_) return;

    const QByteArray wave = file.readAll();
    alGenBuffers(1, &source.buffer);
    // OpenAL copies the samples, so the file's bytes may go at the end of this call. A file of
    // 88,244 bytes leaves 88,200 after the header, which is 44,100 samples. The sample rate is
    // stored in little-endian order whatever the machine.
    alBufferData(source.buffer, AL_FORMAT_MONO16, wave.data() + header_size,
                 static_cast<int>(wave.size() - header_size), qFromLittleEndian<qint32>(wave.data() + rate_offset));
    alGenSources(1, &source.voice);
    alSourcei(source.voice, AL_BUFFER, static_cast<int>(source.buffer));
    alSourcei(source.voice, AL_LOOPING, loops);
    alSourcef(source.voice, AL_GAIN, volume);
}

void Audio::play(std::string_view name) {
    Source* source = find(name);
    if (!source) return;
    // Records that a looping source was set going; for one that plays once it stays false.
    source->looping = source->loops;
    if (device_) alSourcePlay(source->voice);
    // Sent in silence and while muted too, but not for an unknown name.
    played(name);
}

void Audio::stop(std::string_view name) {
    Source* source = find(name);
    if (!source) return;
    source->looping = false;
    if (device_) alSourceStop(source->voice);
}

void Audio::stop_all() {
    for (const auto& [name, source] : sources_) stop(name);
}

void Audio::set_pitch(std::string_view name, float pitch) {
    Source* source = find(name);
    if (!source) return;
    source->pitch = pitch;
    if (device_) alSourcef(source->voice, AL_PITCH, pitch);
}

void Audio::set_muted(bool muted) {
    muted_ = muted;
    // Muting turns down the listener and not the voices, so each keeps its own volume and a source
    // added later is muted too.
    if (device_) alListenerf(AL_GAIN, muted ? 0 : 1);
}

// The pointer stays good while sources are added, since a std::map does not move its entries.
Audio::Source* Audio::find(std::string_view name) {
    const auto entry = sources_.find(name);
    if (entry != sources_.end()) return &entry->second;
    report_fault(fmt::format("no sound named {}", name));
    return nullptr;
}

}  // namespace engine
