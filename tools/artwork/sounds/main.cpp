// Makes the music, the effects and the voices, and the header that lists the catalogue's rows.

#include <fmt/core.h>

#include <map>

#include "artwork/sounds/Effects.h"
#include "artwork/sounds/Music.h"
#include "artwork/synth/SoundFile.h"
#include "artwork/synth/Speech.h"
#include "artwork/table/GameTable.h"
#include "common/Generator.h"
#include "engine/base/Text.h"

namespace artwork {
namespace {

using engine::Bytes;
using engine::Data;

// Default loudness of an effect; a row's "level" replaces it. Voices are set 3 higher to stand out
// above the effects.
constexpr float kEffectLevel = -18;
constexpr float kVoiceLevel = -15;

/// How a speaker is recorded.
struct Studio {
    // The strength of the reverb in Record.
    float room = 0;
    bool doubled = false;  ///< A close echo makes the voice larger and a little metallic.

    // Takes the speech by value, as every step changes it in place.
    Sound Record(Sound speech) const {
        // The copy is made after the high-pass has run, so the band around 3000 that is mixed back
        // in for clarity contains no rumble either.
        speech.HighPass(110).Add(Sound(speech).BandPass(3000, 0.8f), 0, 0.5f).Drive(1.6f);
        if (doubled) speech.Add(Sound(speech), 0.017f, 0.3f);
        // Level comes last because the steps before it change the loudness; this brings all
        // speakers to the same level.
        return speech.Reverb(0.6f, room).Trim().Level(kVoiceLevel);
    }
};

// Collects the work first and does the heavy part later. The Add methods run one after another,
// check the data, claim row numbers and queue jobs; the jobs then render and write files in
// parallel. Only the Add methods touch m_Rows, so it needs no lock.
class SoundSet {
public:
    explicit SoundSet(tools::Generator& generator)
        : m_Generator(generator), m_Table(GameTable::Load(generator.Assets())) {}

    // The queued jobs refer to entries of `music` and `catalogue`, so both must live until
    // ParallelFor has finished. That is why they are locals of this method and not of the loops or
    // helpers.
    void Write() {
        const Data music = Load("music.yaml");
        for (const Data& piece : music.Members()) {
            m_Jobs.push_back([this, &piece] {
                // The piece's binary form goes along with the path to tell whether the cached
                // music still matches the data; the lambda renders only when it is called.
                m_Generator.WriteCached("resources/Sounds/BGM/PLOX/" + piece.Key() + ".ogg", piece.ToBinary(),
                                        [&] { return RenderMusic(piece); });
            });
        }
        const Data catalogue = Load("catalogue.yaml");
        for (const Data& row : catalogue["effects"].Items()) AddEffect(row);
        for (const Data& row : catalogue["voices"].Items()) AddVoice(row, catalogue["speakers"]);
        AddStampVoices(catalogue["stampVoices"], catalogue["speakers"]);
        // No job refers to these entries: AddSpeech reads the speaker and the text while queueing.
        const Data characters = Load("characters.yaml");
        for (const Hero& hero : m_Table.heroes) {
            if (hero.ownVoice) AddCharacter(hero, characters);
        }
        tools::ParallelFor(m_Jobs.size(), [this](size_t i) { m_Jobs[i](); });
        WriteHeader(catalogue);
    }

private:
    // A finished ROW(...) entry, and which of the header's two lists it belongs to.
    struct Row {
        bool isVoice;
        std::string text;
    };

    Data Load(std::string_view name) const {
        return Data::FromYamlFile(m_Generator.Assets() / "sounds" / name);
    }

    void AddRow(const Data& where, int number, bool isVoice, const std::string& name,
                const std::string& path) {
        // Turns a path into the name of its asset index: "Sounds/SE/hit.wav" becomes
        // "_Sounds_SE_hit_wav" and, in capitals, "_SOUNDS_SE_HIT_WAV".
        const std::string index = engine::ReplaceAll(engine::ReplaceAll("/" + path, "/", "_"), ".", "_");
        const float volume = where.Find("volume") ? where["volume"].Float() : 1;
        const std::string text =
            fmt::format("ROW({}, {}, {}, {:.2f}f)", number, name, engine::ToUpper(index), volume);
        // emplace leaves an existing entry alone and reports false, so a repeated number is an
        // error instead of replacing the earlier row.
        if (!m_Rows.emplace(number, Row{isVoice, text}).second) where.Fail("this number is taken");
    }

    /// The bundled file and its row, the copy in the resource folder, or both.
    std::vector<std::string> Place(const Data& row, bool isVoice, const std::string& folder) {
        const std::string& name = row["name"].Text();
        std::vector<std::string> paths;
        // A number makes the sound a bundled one with a row in the header. "file" changes only the
        // file's name; the row keeps "name".
        if (const Data* number = row.Find("no")) {
            const std::string path = folder + (row.Find("file") ? row["file"].Text() : name) + ".wav";
            AddRow(row, number->Int(), isVoice, name, path);
            paths.push_back("bundled/" + path);
        }
        if (row.Find("builtIn")) paths.push_back("resources/Sounds/BuiltIn/BUILTIN_" + name + ".wav");
        return paths;
    }

    void AddEffect(const Data& row) {
        row.AllowOnly({"no", "name", "recipe", "file", "level", "loop", "builtIn", "volume"});
        const EffectRecipe recipe = FindEffect(row["recipe"].Text());
        // Checked here and not in the job, so a wrong name stops the run before any rendering and
        // points at the row.
        if (!recipe) row["recipe"].Fail("there is no such recipe");
        // Place runs while the lambda is being created, not when the job runs, so the row is
        // registered in order on the calling thread. `row` is held by reference and belongs to the
        // catalogue in Write.
        m_Jobs.push_back([this, &row, recipe, paths = Place(row, false, "Sounds/SE/")] {
            Sound sound = recipe();
            // A loop must keep its exact length, a second for a hum, and its matching ends;
            // trimming would break the seam.
            if (!row.Find("loop")) sound.HighPass(30).Trim();
            sound.Level(row.Find("level") ? row["level"].Float() : kEffectLevel);
            for (const std::string& path : paths) m_Generator.Write(path, EncodeWav(sound));
        });
    }

    /// Speaks at once, to keep the order of the phrases, and leaves the rest to a job.
    void AddSpeech(std::vector<std::string> paths, const Data& who, const std::string& text,
                   Sound intro = {}) {
        who.AllowOnly({"voice", "pitch", "range", "rate", "room", "double"});
        const Speaker speaker{who["voice"].Text(), who["pitch"].Int(), who["range"].Int(), who["rate"].Int()};
        const Studio studio{who["room"].Float(), who.Find("double") != nullptr};
        Sound speech = Speak(speaker, text);
        // The speech begins at 80% of the intro and overlaps its end: a cry of 0.45 s is followed
        // at 0.36 s. Without an intro the start is 0.
        const float start = intro.Seconds() * 0.8f;
        // The intro is scaled by the peak of the speech, so it keeps its proportion to loud and
        // quiet phrases alike.
        Sound take = intro.Gain(speech.Peak() * 0.7f).Add(speech, start);
        // The job owns the take and the paths and needs nothing from the data any more.
        m_Jobs.push_back([this, paths = std::move(paths), studio, take = std::move(take)] {
            // Encoded once, since the bundled and the built-in copy are identical.
            const Bytes file = EncodeSmallWav(studio.Record(take));
            for (const std::string& path : paths) m_Generator.Write(path, file);
        });
    }

    void AddVoice(const Data& row, const Data& speakers) {
        row.AllowOnly({"no", "name", "by", "says", "builtIn", "volume"});
        AddSpeech(Place(row, true, "Sounds/Voice/System/"), speakers[row["by"].Text()], row["says"].Text());
    }

    void AddStampVoices(const Data& block, const Data& speakers) {
        std::vector<int> numbers;
        for (const Data& range : block["numbers"].Items()) {
            // Both ends of a range are included: [10, 12] gives 10, 11 and 12.
            for (int n = range.Items().at(0).Int(); n <= range.Items().at(1).Int(); ++n) numbers.push_back(n);
        }
        // The two lists are matched by position, so their sizes must agree.
        if (numbers.size() != m_Table.stampVoices.size()) block.Fail("needs one number for each stamp voice");
        for (size_t i = 0; i < numbers.size(); ++i) {
            const StampVoice& voice = m_Table.stampVoices[i];
            const std::string path = "Sounds/Voice/Stamp/PLOX_VOICE_" + voice.code + ".wav";
            // Passing the block as the source of the volume gives all stamp voices the same one.
            AddRow(block, numbers[i], true, "PLOX_VOICE_" + voice.listedAs, path);
            // The index is the seed of the cry, so inserting a stamp voice in the middle changes
            // the cries of those after it.
            AddSpeech({"bundled/" + path}, speakers[block["by"].Text()], voice.phrase, CreatureCry(i));
        }
    }

    // Queues a hero's lines and writes the YAML that lists them. These sounds get no row in the
    // header and need no number.
    void AddCharacter(const Hero& hero, const Data& characters) {
        const Data& speakers = characters["speakers"];
        // A hero without an entry of its own speaks with the "default" voice.
        const Data& who = speakers[speakers.Find(hero.id) ? hero.id : "default"];
        const std::filesystem::path path = hero.SoundPath();
        std::string yaml =
            fmt::format("name: {}\nCharacterSound:\n  m_VoiceList:\n    m_List:\n", path.stem().string());
        for (const Data& category : characters["lines"].Members()) {
            // Takes are counted from 1 within each category, so the order of the lines decides the
            // file names, which end in _01, _02 and so on.
            int take = 0;
            for (const Data& line : category.Items()) {
                const std::string tone = fmt::format("{}_{}_{:02}", hero.id, category.Key(), ++take);
                const std::string file = (path.parent_path() / (tone + ".wav")).string();
                const std::string named = engine::ReplaceAll(line.Text(), "{name}", hero.name);
                AddSpeech({"bundled/" + file}, who, engine::ReplaceAll(named, "{title}", hero.title));
                yaml += fmt::format("      - {{ToneName: {}, SoundFile: {}, Category: {}, Volume: 1}}\n",
                                    tone, file, category.Key());
            }
        }
        m_Generator.Write("bundled/" + path.string() + ".yaml", yaml);
        m_Generator.Write("bundled/" + (path.parent_path() / path.stem()).string() + ".meta.yaml",
                          "addresses: [SoundFile]\n");
    }

    void WriteHeader(const Data& catalogue) {
        // Keys in the map are sorted and unique, so a first key of 0 and a last key of size - 1
        // prove there is no gap: 0, 1, 3 has three rows but ends at 3. There must be at least one
        // row.
        if (m_Rows.begin()->first != 0 || m_Rows.rbegin()->first + 1 != std::ssize(m_Rows)) {
            catalogue.Fail("the numbers must run from 0 without a gap");
        }
        std::string header =
            "// Generated from assets/sounds/catalogue.yaml: ROW(number, name, asset index, volume).\n"
            "#pragma once\n";
        // Writes one macro for effects and one for voices. Whoever includes the header passes in
        // its own ROW to turn the entries into code.
        for (const bool voices : {false, true}) {
            header += fmt::format("\n#define SOUND_ROWS_{}(ROW)", voices ? "VOICE" : "SE");
            for (const auto& [number, row] : m_Rows) {
                // The backslash stands before each row and not after it, so the last one does not
                // continue the macro into the next line.
                if (row.isVoice == voices) header += " \\\n    " + row.text;
            }
            header += "\n";
        }
        m_Generator.Write("include/SoundRows.autogen.h", header);
    }

    tools::Generator& m_Generator;
    const GameTable m_Table;
    // Sorted by number, which gives the header its order and lets WriteHeader check for gaps.
    std::map<int, Row> m_Rows;
    std::vector<std::function<void()>> m_Jobs;
};

}  // namespace
}  // namespace artwork

int main(int argc, char** argv) {
    return tools::Generator::Run(argc, argv,
                                 [](tools::Generator& generator) { artwork::SoundSet(generator).Write(); });
}
