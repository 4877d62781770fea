/*
 * Plays each wave file of the sound folder through the real audio output and measures what comes
 * out. OpenAL writes to a file that the test reads as it grows. For each sound the test waits for
 * silence, plays it, and checks the quarter second in which it is first heard: the peak must be at
 * least 500 and below 32,000.
 */
#include <gmock/gmock.h>

#include <QDir>
#include <QFile>
#include <QThread>
#include <fstream>
#include <span>

#include "core/sound_manager.h"
#include "engine/audio.h"
#include "engine/detail/data_folder.h"
#include "support/scene_test.h"

namespace {

// OpenAL's wave writer stands in for the speakers, so this hears what a player would.
TEST(Sound, EverySoundIsHeardAndNoneClips) {
    const TemporaryFolder folder;
    const std::string recording = folder.path() + "/heard.wav";
    std::ofstream(folder.path() + "/alsoft.conf")
        << "drivers=wave\nsample-type=int16\ndither=false\n[wave]\nfile=" << recording;
    // Must be set before Audio opens the device, since OpenAL Soft reads its configuration as it
    // starts.
    qputenv("ALSOFT_CONF", QByteArray::fromStdString(folder.path() + "/alsoft.conf"));
    const engine::Audio audio(engine::Audio::Output::speakers);
    core::SoundManager::load_sources();

    QFile heard(QString::fromStdString(recording));
    ASSERT_TRUE(heard.open(QIODevice::ReadOnly | QIODevice::Unbuffered));
    // The loudest sample of the next quarter of a second.
    const auto listen = [&heard] {
        constexpr qint64 bytes = 48'000;
        // Starts beyond the wave header, whose bytes would otherwise count as samples.
        const qint64 from = std::max<qint64>(heard.pos(), 4096);
        while (heard.size() < from + bytes) QThread::msleep(5);
        heard.seek(from);
        const QByteArray samples = heard.read(bytes);
        int peak = 0;
        for (const short sample : std::span(reinterpret_cast<const short*>(samples.data()), bytes / 2))
            peak = std::max(peak, std::abs(sample));
        return peak;
    };

    const QFileInfoList sounds = QDir(engine::detail::data_path("sound")).entryInfoList({"*.wav"});
    EXPECT_EQ(sounds.size(), 23);
    for (const QFileInfo& sound : sounds) {
        core::SoundManager::StopAllSound();
        // Lets the previous sound drain, so that its tail is not taken for the next one.
        while (listen() > 0) {
        }
        core::SoundManager::PlaySound(sound.baseName().toStdString());
        int peak = 0;
        // At most 40 quarters, so a sound that stays silent fails after ten seconds of output.
        for (int attempt = 0; attempt < 40 && peak < 500; ++attempt) peak = listen();
        EXPECT_THAT(peak, testing::AllOf(testing::Ge(500), testing::Lt(32'000))) << sound.baseName().toStdString();
    }
}

}  // namespace
