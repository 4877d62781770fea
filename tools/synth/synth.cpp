// Turns the scores in assets/sound into WAV files. assets/sound/README.md describes their format.
// usage: synth OUTPUT_FOLDER SCORE...

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <numbers>
#include <random>
#include <sstream>
#include <vector>

namespace {

// Samples per second. Half of it, 16000 Hz, is the limit that add_note() keeps the harmonics
// under.
constexpr int sample_rate = 32000;

// The envelope of a note: it rises over the attack, halves with each half_life from its start, and
// fades out over the release after its written length. add_note() divides by all three times, so a
// score has to give values above zero.
struct Instrument {
    // Either "noise" or a key of harmonics; at() throws for another name.
    std::string wave;
    double attack = 0;     // seconds
    double half_life = 0;  // seconds in which a held note halves
    double release = 0;    // seconds
};

struct Note {
    double from_hz = 0;  // 0 is a rest
    double to_hz = 0;
    double ticks = 1;
};

struct Voice {
    Instrument instrument;
    double volume = 1;
    std::vector<Note> notes;

    double ticks() const {
        double sum = 0;
        for (const Note& note : notes) sum += note.ticks;
        return sum;
    }
};

struct Sound {
    std::string name;
    bool loops = false;
    double tick_seconds = 0;
    // The largest magnitude after render(). At 1 it fills the 16 bits of the file.
    double peak = 0;
    std::vector<Voice> voices;
};

// "A4", "C#5" or "Bb2".
double frequency(const std::string& name) {
    // The position in the string is the number of semitones above C: D is 2, F is 5, B is 11.
    const auto letter = std::string("C D EF G A B").find(name.at(0));
    if (letter == std::string::npos) throw std::runtime_error("not a note: " + name);
    const int accidental = name.at(1) == '#' ? 1 : name.at(1) == 'b' ? -1 : 0;
    // The octave is one digit, the last character. A4 is 9 + 48 = 57, the reference of 440 Hz; C5
    // is 60, three semitones higher, about 523 Hz.
    const int semitone = static_cast<int>(letter) + accidental + 12 * (name.back() - '0');
    return 440 * std::exp2((semitone - 57) / 12.0);
}

// "C5", "C5:4" for four ticks, "C5>C3:2" for a slide, "-:2" for a rest.
Note read_note(const std::string& word) {
    const auto colon = word.find(':');
    const std::string pitch = word.substr(0, colon);
    const double ticks = colon == std::string::npos ? 1 : std::stod(word.substr(colon + 1));
    if (pitch == "-") return {0, 0, ticks};
    const auto slide = pitch.find('>');
    // A note without a slide has the same pitch at both ends. "C5>C3:2" gives about 523 and 131 Hz
    // over 2 ticks.
    return {frequency(pitch.substr(0, slide)), frequency(slide == std::string::npos ? pitch : pitch.substr(slide + 1)),
            ticks};
}

// The pitched waves are a few harmonics each, which keeps them soft and free of aliasing.
const std::map<std::string, std::vector<double>> harmonics = {
    {"sine", {1}},
    {"flute", {1, 0.25, 0.12, 0.03}},
    {"reed", {1, 0, 0.33, 0, 0.16, 0, 0.07}},
    {"string", {1, 0.5, 0.3, 0.2, 0.12, 0.06}},
    {"bell", {1, 0.1, 0, 0.3, 0, 0, 0.08}},
};

void add_note(std::vector<double>& samples, double start, double seconds, const Note& note, const Voice& voice) {
    const Instrument& instrument = voice.instrument;
    const auto* overtones = instrument.wave == "noise" ? nullptr : &harmonics.at(instrument.wave);
    // The fixed seed makes noise come out the same in each run.
    std::minstd_rand dice(7);
    double phase = 0;
    double hiss = 0;
    for (int i = 0; i < (seconds + instrument.release) * sample_rate; ++i) {
        const double time = static_cast<double>(i) / sample_rate;
        // Slides by equal intervals in equal times, so C5>C3 passes C4 halfway, and keeps the last
        // pitch through the release. The division needs a pitch above 0, which is why render()
        // skips rests.
        const double hz = note.from_hz * std::pow(note.to_hz / note.from_hz, std::min(1.0, time / seconds));
        // Summed up step by step, so that the wave stays unbroken while the pitch slides.
        phase += 2 * std::numbers::pi * hz / sample_rate;
        // The pitch of noise is where its low-pass filter opens.
        hiss += (static_cast<double>(dice() % 2001) / 1000 - 1 - hiss) * std::min(1.0, hz * 6 / sample_rate);
        double wave = overtones ? 0 : 2 * hiss;
        // Harmonics at or above half the sample rate are left out: at 5000 Hz the third, 15000 Hz,
        // sounds and the fourth does not.
        for (std::size_t k = 1; overtones && k <= overtones->size() && hz * static_cast<double>(k) < sample_rate / 2.0;
             ++k) {
            wave += (*overtones)[k - 1] * std::sin(phase * static_cast<double>(k));
        }
        // The last factor stays at 1 until the written end. For a note of 0.5 s with a release of
        // 0.2 s it is 0.5 at 0.6 s.
        const double envelope = std::min(1.0, time / instrument.attack) * std::exp2(-time / instrument.half_life) *
                                std::min(1.0, 1 - (time - seconds) / instrument.release);
        // The tail of a tune rings on over its beginning, so the loop has no seam.
        samples[(static_cast<std::size_t>(start * sample_rate) + i) % samples.size()] += wave * envelope * voice.volume;
    }
}

std::vector<double> render(const Sound& sound) {
    double length = 0;
    double tail = 0;
    for (const Voice& voice : sound.voices) {
        length = std::max(length, voice.ticks());
        // An effect gets room for its longest release. The spare millisecond, 32 samples, keeps
        // rounding from wrapping its end onto its beginning.
        if (!sound.loops) tail = std::max(tail, voice.instrument.release + 0.001);
    }
    std::vector<double> samples(static_cast<std::size_t>((length * sound.tick_seconds + tail) * sample_rate));
    for (const Voice& voice : sound.voices) {
        // Voices of 16 and 4 ticks fit, 16 and 6 do not. A voice without ticks gives NaN, which is
        // also unequal to 0, so it throws here and cannot keep the loop below running forever.
        if (sound.loops && std::fmod(length, voice.ticks()) != 0)
            throw std::runtime_error(sound.name + ": a voice is out of step");
        double tick = 0;
        // An effect plays each voice once; a tune repeats the shorter ones until the longest ends.
        do {
            for (const Note& note : voice.notes) {
                if (note.from_hz > 0)
                    add_note(samples, tick * sound.tick_seconds, note.ticks * sound.tick_seconds, note, voice);
                tick += note.ticks;
            }
        } while (sound.loops && tick < length);
    }
    const auto [lowest, highest] = std::ranges::minmax(samples);
    // Scaled by the larger of the two extremes: with -0.8 and 0.5 and a peak of 0.4, all samples
    // are halved. Volumes therefore only weigh the voices against each other.
    for (double& sample : samples) sample *= sound.peak / std::max(-lowest, highest);
    return samples;
}

void write_wave(const std::filesystem::path& path, const std::vector<double>& samples) {
    std::ofstream file(path, std::ios::binary);
    const auto put = [&file](std::uint32_t value, int bytes) {
        // Lowest byte first, as the format wants: 0x1234 in two bytes is written as 34 12.
        for (int i = 0; i < bytes; ++i) file.put(static_cast<char>(value >> 8 * i));
    };
    const auto size = static_cast<std::uint32_t>(samples.size() * 2);
    file << "RIFF";
    // This size leaves out the first 8 bytes of the file, so the 44 bytes of header count as 36.
    put(36 + size, 4);
    file << "WAVEfmt ";
    put(16, 4);
    put(1, 2);  // uncompressed
    put(1, 2);  // mono
    put(sample_rate, 4);
    put(sample_rate * 2, 4);
    put(2, 2);
    put(16, 2);
    file << "data";
    put(size, 4);
    // A negative sample wraps around in the conversion, and its two low bytes are the signed
    // 16-bit value: -1 becomes FF FF.
    for (const double sample : samples) put(static_cast<std::uint32_t>(std::lround(sample * 32767)), 2);
    // A stream stays failed after an error, so this one check also covers opening the file and the
    // writes above.
    if (!file.flush()) throw std::runtime_error("cannot write " + path.string());
}

std::vector<Sound> read_score(const char* path) {
    std::ifstream file(path);
    std::map<std::string, Instrument> instruments;
    std::vector<Sound> sounds;
    for (std::string line; std::getline(file, line);) {
        std::istringstream words(line);
        std::string first;
        if (!(words >> first) || first.starts_with('#')) continue;
        if (first == "instrument") {
            words >> first;
            Instrument& instrument = instruments[first];
            words >> instrument.wave >> instrument.attack >> instrument.half_life >> instrument.release;
        } else if (first == "tune" || first == "effect") {
            Sound& sound = sounds.emplace_back(Sound{.loops = first == "tune"});
            words >> sound.name >> sound.tick_seconds >> sound.peak;
        } else {
            // Before the first tune or effect the index wraps around and at() throws.
            std::vector<Voice>& voices = sounds.at(sounds.size() - 1).voices;
            // A line that starts with "|" goes on with the last voice. Otherwise its first word
            // names an instrument defined further up, which is copied into a new voice.
            if (first != "|") words >> voices.emplace_back(Voice{instruments.at(first)}).volume;
            for (std::string word; words >> word;) {
                // Bars between notes only help the reader of a score and add no time.
                if (word != "|") voices.at(voices.size() - 1).notes.push_back(read_note(word));
            }
        }
    }
    return sounds;
}

}  // namespace

int main(int argc, char** argv) try {
    if (argc < 2) throw std::runtime_error("usage: synth OUTPUT_FOLDER SCORE...");
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    for (int i = 2; i < argc; ++i) {
        // Files are named by sound alone, so a later sound of the same name replaces an earlier
        // one, even from another score.
        for (const Sound& sound : read_score(argv[i])) write_wave(folder / (sound.name + ".wav"), render(sound));
    }
    return 0;
} catch (const std::exception& error) {
    std::cerr << "synth: " << error.what() << "\n";
    return 1;
}
