/*
 * Renders a piece of music, described as data, into a stereo loop. RenderMusic checks the keys and
 * hands the piece to an Arrangement, which performs each player bar by bar in mono: drum hits, a
 * figure voiced on the bar's chord, or the shared melody. Render then levels and pans the players,
 * adds a common room, closes the mix into a loop and encodes it. The list of chords sets the
 * number of bars, and mistakes in the data are reported through Fail on the entry concerned.
 */
#include "artwork/sounds/Music.h"

#include <cmath>
#include <map>

#include "artwork/synth/Instruments.h"
#include "artwork/synth/SoundFile.h"
#include "engine/base/Text.h"

namespace artwork {
namespace {

using engine::Data;

const std::map<std::string, Instrument> kInstruments = {
    {"bell", Bell},   {"music box", MusicBox},   {"harp", Harp},       {"marimba", Marimba},
    {"flute", Flute}, {"brass", Brass},          {"strings", Strings}, {"spiccato", Spiccato},
    {"bass", Bass},   {"synth bass", SynthBass}, {"timpani", Timpani},
};

// Drums take no pitch or length, unlike the instruments above, hence a table of its own. The clock
// is wrapped in a lambda to fix the pitch of Tick.
const std::map<std::string, Sound (*)()> kDrums = {
    {"kick", Kick},     {"snare", Snare},   {"hi-hat", HiHat},
    {"shaker", Shaker}, {"cymbal", Cymbal}, {"clock", [] { return Tick(1900); }},
};

// Serves both tables. Fail has to leave by an exception, because the iterator is dereferenced
// right after it.
template <class Value>
Value Named(const std::map<std::string, Value>& table, const Data& name) {
    const auto found = table.find(name.Text());
    if (found == table.end()) name.Fail("there is no such instrument");
    return found->second;
}

// Reads an optional entry; a player without "room", for instance, gets 0.3.
float Number(const Data& map, std::string_view key, float fallback) {
    return map.Find(key) ? map[key].Float() : fallback;
}

/// Replaces each digit of a figure by a note of the chord: 0 is its lowest note from `lowest` up, 1 the next.
/// With `fromRoot` the count starts at the chord's root; without, chords stay close to each other.
std::string Voiced(std::string_view figure, std::string_view chord, const std::string& lowest,
                   bool fromRoot) {
    // Indexed by semitones above C. Only sharps are listed, so a flat root such as Bb comes out as
    // A#.
    constexpr std::string_view kNames[] = {"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"};
    // Counts semitones from C0, so A4 is 57: 57 / 12 gives octave 4 and 57 % 12 gives 9, "A".
    // Rounding removes the error of the logarithm.
    const auto semitone = [](const std::string& note) {
        return static_cast<int>(std::lround(12 * std::log2(PitchOf(note) / PitchOf("C0"))));
    };
    // Only major and minor triads are known. The flag also counts as 0 or 1 when the suffix is cut
    // off: "Am" becomes "A0", semitone 9.
    const bool minor = chord.ends_with('m');
    const int root = semitone(std::string(chord.substr(0, chord.size() - minor)) + "0");

    std::vector<std::string> notes;
    // Ten notes, one for each digit. For "Am" from C3 they begin C3, E3, A3; with `fromRoot` they
    // begin A3, C4, E4.
    for (int note = semitone(lowest); notes.size() < 10; ++note) {
        // `lowest` must not lie below the root in octave 0, since % gives a negative remainder for
        // a negative difference and the chord's notes would not be recognised.
        const int interval = (note - root) % 12;
        const bool upper = interval == (minor ? 3 : 4) || interval == 7;
        // With `fromRoot` the third and the fifth are passed over until the first root has been
        // stored.
        if (interval == 0 || (upper && !(fromRoot && notes.empty()))) {
            notes.push_back(std::string(kNames[note % 12]) + std::to_string(note / 12));
        }
    }
    std::string voiced;
    bool inLength = false;
    for (const char c : figure) {
        // Digits after a colon are lengths and stay as they are until the next space: "0:2 1"
        // becomes "C3:2 E3" for the chord above.
        if (c == ':' || c == ' ') inLength = c == ':';
        voiced += c >= '0' && c <= '9' && !inLength ? notes[c - '0'] : std::string(1, c);
    }
    return voiced;
}

class Arrangement {
public:
    // Keeps a reference to the piece, which must outlive the arrangement. An eighth is half of 60
    // / tempo: 0.25 s at tempo 120, so a bar of four beats lasts 2 s. m_Bar is computed from
    // m_Eighth and must stay declared after it.
    explicit Arrangement(const Data& piece)
        : m_Piece(piece),
          m_Eighth(30 / piece["tempo"].Float()),
          m_Bar(m_Eighth * 2 * piece["beats"].Float()) {
        if (piece["melody"].Items().size() != BarCount())
            piece["melody"].Fail("needs one bar for each chord");
    }

    engine::Bytes Render() const {
        Sound channels[2];
        Sound room;
        for (const Data& player : m_Piece["players"].Items()) {
            player.AllowOnly({"instrument", "drum", "figure", "hits", "bars", "from", "rootFrom", "octave",
                              "level", "pan", "room"});
            Sound sound = Perform(player);
            // "level" is the loudness to reach, not a gain. A player measured at -14 with a level
            // of -20 is changed by -6 dB, whatever its instrument's own loudness.
            sound.Gain(Amplitude(player["level"].Float() - sound.Loudness(m_Bar * 2)));
            const float pan = Number(player, "pan", 0);
            // The squares of both gains add up to 2, so the power stays the same across the pan:
            // 0.6 gives about 0.63 and 1.26. Pan must lie between -1 and 1 to keep the roots real.
            channels[0].Add(sound, 0, std::sqrt(1 - pan));
            channels[1].Add(sound, 0, std::sqrt(1 + pan));
            room.Add(sound, 0, Number(player, "room", 0.3f));
        }
        const float length = m_Bar * static_cast<float>(BarCount());
        for (const int side : {0, 1}) {
            // Reflections changes its sound, so each side works on a copy of the room. Wrap comes
            // after the room is added, so that the reflections are part of the loop too.
            channels[side].Add(Sound(room).Reflections(m_Piece["room"].Float(), side)).Wrap(length);
        }
        // Both sides get the same gain, taken from their average, or the panning would be evened
        // out.
        const float loudness = (channels[0].Loudness(length) + channels[1].Loudness(length)) / 2;
        for (Sound& channel : channels) channel.Gain(Amplitude(m_Piece["level"].Float() - loudness)).Limit();
        return EncodeOgg(channels[0], channels[1]);
    }

private:
    size_t BarCount() const { return m_Piece["chords"].Items().size(); }

    // "bars" holds one character for each bar, and '-' silences that bar: "--xx" plays only the
    // last two of four. Positions come from the bar's index, so a skipped bar still takes its
    // time.
    Sound Perform(const Data& player) const {
        const Data* bars = player.Find("bars");
        if (bars && bars->Text().size() != BarCount()) bars->Fail("needs one character for each bar");
        Sound sound;
        for (size_t bar = 0; bar < BarCount(); ++bar) {
            if (bars && bars->Text()[bar] == '-') continue;
            try {
                sound.Add(player.Find("drum") ? DrumBar(player) : TunedBar(player, bar),
                          m_Bar * static_cast<float>(bar));
            } catch (const std::invalid_argument& error) {
                // Names the player in the data, which an error from deep inside the note parsing
                // cannot do.
                player.Fail(error.what());
            }
        }
        return sound;
    }

    // The characters divide the bar evenly: eight of them in a bar of 2 s fall 0.25 s apart. 'X'
    // is a full hit, '-' a rest and any other character a softer hit. The drum is rendered once
    // and mixed in repeatedly.
    Sound DrumBar(const Data& player) const {
        const Sound hit = Named(kDrums, player["drum"])();
        const std::string& hits = player["hits"].Text();
        Sound sound;
        for (size_t i = 0; i < hits.size(); ++i) {
            const float at = m_Bar * static_cast<float>(i) / static_cast<float>(hits.size());
            if (hits[i] != '-') sound.Add(hit, at, hits[i] == 'X' ? 1 : 0.45f);
        }
        return sound;
    }

    // A "figure" follows the chord of the bar; without one the player takes the bar's melody,
    // moved by "octave".
    Sound TunedBar(const Data& player, size_t bar) const {
        const Instrument instrument = Named(kInstruments, player["instrument"]);
        if (const Data* figure = player.Find("figure")) {
            const bool fromRoot = player.Find("rootFrom");
            return Play(instrument, m_Eighth,
                        Voiced(figure->Text(), m_Piece["chords"].Items()[bar].Text(),
                               player[fromRoot ? "rootFrom" : "from"].Text(), fromRoot));
        }
        std::string melody = m_Piece["melody"].Items()[bar].Text();
        const auto octaves = static_cast<char>(Number(player, "octave", 0));
        for (size_t i = 1; i < melody.size(); ++i) {
            // Only a digit right after a note letter or an accidental is an octave; lengths stay
            // untouched. With an octave of -1, "D5:2" becomes "D4:2". The shifted octave must
            // remain a single digit.
            if (std::string_view("ABCDEFG#b").find(melody[i - 1]) == std::string_view::npos) continue;
            if (melody[i] >= '0' && melody[i] <= '9') melody[i] += octaves;
        }
        return Play(instrument, m_Eighth, melody);
    }

    const Data& m_Piece;
    float m_Eighth;  ///< Seconds.
    float m_Bar;     ///< Seconds.
};

}  // namespace

// Unknown keys are rejected before any rendering, so a misspelt entry is not silently ignored.
engine::Bytes RenderMusic(const Data& piece) {
    piece.AllowOnly({"tempo", "beats", "level", "room", "chords", "melody", "players"});
    return Arrangement(piece).Render();
}

}  // namespace artwork
