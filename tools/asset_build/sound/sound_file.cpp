/*
 * Reads an outline of sounds and encodes each as a mono 16-bit WAV file. ConvertSounds has
 * ReadSound gather a sound's settings and the tones of its layers, lets Synthesize turn them into
 * samples, and wraps these in a header with EncodeWave. A layer is either a single tone or, if
 * lines stand under it, an instrument that ReadNotes plays note by note. Limits are enforced here
 * while reading, because the synthesizer divides by lengths and frequencies and turns times into
 * unsigned sample counts without checking them.
 */
#include "asset_build/sound/sound_file.h"

#include <cmath>
#include <string_view>
#include <utility>

#include "asset_build/sound/synthesizer.h"
#include "platform/base/exception.h"
#include "platform/base/math/scalar.h"
#include "platform/base/text/strings.h"

namespace Orvane::AssetBuild {

namespace {

Waveform ReadWaveform(std::string_view word) {
    constexpr std::pair<std::string_view, Waveform> names[] = {
        {"sine", Waveform::Sine},     {"triangle", Waveform::Triangle}, {"saw", Waveform::Saw},
        {"square", Waveform::Square}, {"bell", Waveform::Bell},         {"noise", Waveform::Noise}};
    for (const auto& [name, wave] : names) {
        if (name == word) {
            return wave;
        }
    }
    throw FormatException("'{0}' is no waveform", word);
}

// Both ends must be above 0, since a glide multiplies by a power of their ratio. A cutoff of 0
// therefore cannot be written; leaving the option out means no filter.
NumberRange ReadFrequency(std::string_view word) {
    const NumberRange range = NumberRange::Parse(word);
    if (range.Min <= 0 || range.Max <= 0) {
        throw FormatException("The frequency '{0}' is not above 0", word);
    }
    return range;
}

// "A4" is 440 Hz; a "#" or a "b" may follow the letter.
float PitchOfNote(std::string_view note) {
    // A letter's place in the string is its number of semitones above C, with blanks for the black
    // keys: C is 0, E 4, F 5, A 9.
    constexpr std::string_view semitones = "C D EF G A B";
    // The length is tested first, since an empty note has no front and note[1] is read below.
    const std::size_t letter = note.size() < 2 ? std::string_view::npos : semitones.find(note.front());
    if (letter == std::string_view::npos) {
        throw FormatException("'{0}' is no note", note);
    }
    const int accidental = (note[1] == '#') - (note[1] == 'b');
    const float octave = NumberOfWord(note.substr(accidental == 0 ? 1 : 2));
    // Semitones from the A of the same octave. "C4" gives -9 and about 261.6 Hz; "Bb3" gives 11 -
    // 1 - 9 = 1, an octave lower, and about 233.1 Hz.
    const float aboveA = static_cast<float>(static_cast<int>(letter) + accidental - 9);
    return 440 * std::exp2(octave - 4 + aboveA / 12);
}

// Each word takes one step: a chord such as "D4+F4", "x" for the layer's own pitch, or "." for a rest.
std::vector<Tone> ReadNotes(Outline& layer, const Tone& instrument, float step, int repeats) {
    std::vector<std::string> words;
    // All bars are joined into one row of words, so where a bar ends makes no difference to the
    // timing.
    layer.ReadChildren([&](Outline& bar) { std::ranges::move(bar.Rest(), std::back_inserter(words)); });

    std::vector<Tone> tones;
    // The index keeps counting through the repeats while the words start over. With 4 words, 2
    // repeats and a step of 0.5, index 5 plays the second word again, 2.5 seconds in. Without
    // words the loop does not run, so there is no remainder by 0.
    for (std::size_t index = 0; index < words.size() * static_cast<std::size_t>(repeats); ++index) {
        for (const auto& note : Split(words[index % words.size()], '+')) {
            if (note == ".") {
                // A rest adds no tone, but its index still takes up a step.
                continue;
            }
            Tone& tone = tones.emplace_back(instrument);
            // Added to the layer's own start; the notes of a chord share an index and so begin
            // together.
            tone.Start += step * static_cast<float>(index);
            tone.Pitch = note == "x" ? instrument.Pitch : PitchOfNote(note);
        }
    }
    return tones;
}

std::vector<Tone> ReadLayer(Outline& layer) {
    Tone tone;
    // Never negative, because the start becomes an unsigned index into the mix.
    tone.Start = Max(0.0f, layer.NumberOption("at", tone.Start));
    tone.Length = layer.NumberOption("length", tone.Length);
    tone.Attack = layer.NumberOption("attack", tone.Attack);
    tone.Decay = layer.NumberOption("decay", tone.Decay);
    tone.Gain = layer.NumberOption("gain", tone.Gain);
    tone.Vibrato = layer.NumberOption("vibrato", tone.Vibrato);
    if (const auto cutoff = layer.Option("cutoff")) {
        tone.Cutoff = ReadFrequency(*cutoff);
    }
    // By default a step is as long as the tone, so notes follow without a gap; a shorter one makes
    // them overlap.
    const float step = Max(0.0f, layer.NumberOption("step", tone.Length));
    const int repeats = Max(1, RoundToInt(layer.NumberOption("repeat", 1)));
    // Also rules out a length of 0 or less. The envelope divides by the length less the attack,
    // which must stay above 0.
    if (tone.Attack < 0 || tone.Attack >= tone.Length) {
        throw FormatException("The attack must lie within the length");
    }

    tone.Wave = ReadWaveform(layer.Next("a waveform"));
    if (layer.HasWords()) {
        tone.Pitch = ReadFrequency(layer.Next("a pitch"));
    }
    // Step and repeat count only for notes; a layer without them is one tone.
    return layer.HasChildren() ? ReadNotes(layer, tone, step, repeats) : std::vector{tone};
}

Sound ReadSound(Outline& line) {
    Sound sound;
    sound.Loop = Max(0.0f, line.NumberOption("loop", sound.Loop));
    sound.Echo = Max(0.0f, line.NumberOption("echo", sound.Echo));
    // Above 1 the loudest sample would not fit into 16 bits.
    sound.Peak = Clamp(line.NumberOption("peak", sound.Peak), 0.0f, 1.0f);
    line.ReadChildren([&](Outline& layer) { std::ranges::copy(ReadLayer(layer), std::back_inserter(sound.Tones)); });
    return sound;
}

void AppendLittleEndian(std::string& bytes, std::uint32_t value, int size) {
    for (int index = 0; index < size; ++index) {
        // The cast keeps the lowest 8 bits of what is left after the shift: 22050, or 0x5622, is
        // written as 22 56.
        bytes += static_cast<char>(value >> 8 * index);
    }
}

std::string EncodeWave(const std::vector<std::int16_t>& samples) {
    constexpr int sampleSize = sizeof(std::int16_t);
    constexpr int formatSize = 16;
    constexpr int uncompressed = 1;
    constexpr int channels = 1;
    const auto dataSize = static_cast<std::uint32_t>(samples.size() * sampleSize);

    std::string bytes = "RIFF";
    // Counts everything after this field: 4 bytes for "WAVE", two chunk headers of 8, the format
    // and the data. One second has 44100 bytes of data and gives 44136.
    AppendLittleEndian(bytes, 20 + formatSize + dataSize, 4);
    bytes += "WAVEfmt ";
    AppendLittleEndian(bytes, formatSize, 4);
    AppendLittleEndian(bytes, uncompressed, 2);
    AppendLittleEndian(bytes, channels, 2);
    AppendLittleEndian(bytes, SampleRate, 4);
    AppendLittleEndian(bytes, SampleRate * sampleSize, 4);
    AppendLittleEndian(bytes, sampleSize, 2);
    AppendLittleEndian(bytes, 8 * sampleSize, 2);
    bytes += "data";
    AppendLittleEndian(bytes, dataSize, 4);
    for (const std::int16_t sample : samples) {
        // Negative samples keep their two's complement bits: -2 is written as FE FF.
        AppendLittleEndian(bytes, static_cast<std::uint16_t>(sample), sampleSize);
    }
    return bytes;
}

} // namespace

std::vector<MadeFile> ConvertSounds(const Path& source) {
    std::vector<MadeFile> files;
    Outline::Parse(File::Read(source), source.string()).ReadChildren([&](Outline& line) {
        // Takes the options and the layers first; the name is read from what remains of the line.
        const Sound sound = ReadSound(line);
        files.push_back({line.Next("a name") + ".wav", EncodeWave(Synthesize(sound))});
    });
    return files;
}

} // namespace Orvane::AssetBuild
