// The clips: short envelopes of tones and noise, one look per event.
#include "scenes/SoundClips.h"

#include <string>

#include "merge/SoundIndex.h"
#include "platform/Synth.h"

namespace twofold {

namespace {

using engine::Envelope;
using engine::Noise;
using engine::Synth;
using engine::Tone;
using engine::Wave;

// The default envelope of Note, and so the one the arpeggios use.
constexpr Envelope kPluck{0.003, 0.05, 0.4, 0.04};
// Used by Glide in place of the default one.
constexpr Envelope kSoft{0.01, 0.0, 1.0, 0.05};

// Fills in a tone of one pitch. The end frequency is left at the default of Tone; Glide is the
// helper that sets it.
Tone Note(double start, double duration, double hz, Wave wave = Wave::Sine, double volume = 0.5,
          Envelope envelope = kPluck) {
    Tone t;
    t.start = start;
    t.duration = duration;
    t.frequency = hz;
    t.wave = wave;
    t.volume = volume;
    t.envelope = envelope;
    return t;
}

// Starts as a Note at the first pitch and then sets the pitch to end on, so from above to gives a
// falling sound.
Tone Glide(double start, double duration, double from, double to, Wave wave = Wave::Sine,
           double volume = 0.5) {
    Tone t = Note(start, duration, from, wave, volume, kSoft);
    t.endFrequency = to;
    return t;
}

Noise Burst(double start, double duration, double brightness, double volume, uint32_t seed) {
    Noise n;
    n.start = start;
    n.duration = duration;
    n.brightness = brightness;
    n.volume = volume;
    n.seed = seed;
    // The last value grows with the burst: a duration of 0.35 gives 0.21.
    n.envelope = Envelope{0.002, 0.03, 0.3, duration * 0.6};
    return n;
}

// An arpeggio of notes a quarter of the step apart.
Synth Arpeggio(std::initializer_list<double> notes, double step, Wave wave) {
    Synth s;
    double t = 0.0;
    for (double hz : notes) {
        // Each note lasts 1.6 steps while the next starts after one, so neighbours overlap. With a
        // step of 0.1, notes start at 0, 0.1 and 0.2 and last 0.16 each, sounding together for
        // 0.06.
        s.Add(Note(t, step * 1.6, hz, wave, 0.4));
        t += step;
    }
    return s;
}

// Builds the recipe for one sound index. Simple cases add tones and bursts to the empty synth,
// which sound together when their times overlap; the melodic ones replace the whole synth with an
// arpeggio.
Synth Make(int index) {
    Synth s;
    switch (index) {
        case SoundIndex::BUTTON_CLICK:
            s.Add(Note(0.0, 0.05, 1400.0, Wave::Triangle, 0.5));
            break;
        case SoundIndex::BUBBLE_SHOOT:
            s.Add(Glide(0.0, 0.12, 300.0, 900.0, Wave::Triangle, 0.5));
            s.Add(Burst(0.0, 0.08, 0.6, 0.15, 11));
            break;
        case SoundIndex::BUBBLE_SLAP:
            s.Add(Note(0.0, 0.07, 220.0, Wave::Sine, 0.6));
            s.Add(Burst(0.0, 0.05, 0.4, 0.3, 12));
            break;
        case SoundIndex::BUBBLE_MERGE:
            s.Add(Note(0.0, 0.12, 660.0, Wave::Sine, 0.5));
            // Starts while the first note still sounds and runs on to 0.2 s. 990 to 660 is a ratio
            // of 3 to 2, a perfect fifth.
            s.Add(Note(0.05, 0.15, 990.0, Wave::Sine, 0.4));
            break;
        case SoundIndex::NEW_LEVEL:
            // A rising C major chord up to the octave. The last note starts at 0.27 s and ends at
            // about 0.41 s.
            s = Arpeggio({523.3, 659.3, 784.0, 1046.5}, 0.09, Wave::Square);
            break;
        case SoundIndex::BUBBLE_DROP:
            s.Add(Glide(0.0, 0.08, 500.0, 250.0, Wave::Sine, 0.5));
            break;
        case SoundIndex::BUBBLE_DESTROY:
            s.Add(Note(0.0, 0.09, 880.0, Wave::Sine, 0.5));
            s.Add(Burst(0.0, 0.04, 1.0, 0.12, 13));
            break;
        case SoundIndex::FIRE:
            s.Add(Burst(0.0, 0.35, 0.5, 0.6, 14));
            s.Add(Glide(0.0, 0.3, 180.0, 90.0, Wave::Saw, 0.25));
            break;
        case SoundIndex::EXPLOSION:
            // Longer, louder and of lower brightness than the burst of FIRE, over a glide that
            // falls to 40 Hz.
            s.Add(Burst(0.0, 0.6, 0.25, 0.8, 15));
            s.Add(Glide(0.0, 0.4, 120.0, 40.0, Wave::Sine, 0.5));
            break;
        case SoundIndex::MULTIPLE_MERGE:
            s = Arpeggio({659.3, 784.0, 987.8, 1318.5}, 0.07, Wave::Triangle);
            break;
        case SoundIndex::ADD_NEW_ROW:
            s.Add(Glide(0.0, 0.3, 400.0, 200.0, Wave::Triangle, 0.4));
            s.Add(Burst(0.0, 0.25, 0.2, 0.2, 16));
            break;
        case SoundIndex::GAME_START:
            s = Arpeggio({392.0, 523.3, 659.3, 784.0}, 0.1, Wave::Triangle);
            break;
        case SoundIndex::BUBBLE_SWAP:
            s.Add(Glide(0.0, 0.1, 600.0, 900.0, Wave::Sine, 0.4));
            // Starts at 0.1 s and 900 Hz, just where the first glide stops, so the pitch rises and
            // falls in one movement. Changing one glide means matching the other.
            s.Add(Glide(0.1, 0.1, 900.0, 600.0, Wave::Sine, 0.4));
            break;
        case SoundIndex::BONUS_BUBBLE_CHANGE_USE:
            s = Arpeggio({784.0, 659.3, 880.0}, 0.07, Wave::Sine);
            break;
        case SoundIndex::BONUS_BACK_TO_LAST_SHOT_USE:
            s.Add(Glide(0.0, 0.35, 900.0, 300.0, Wave::Triangle, 0.4));
            break;
        case SoundIndex::BONUS_TIME_RELOAD_USE:
            s = Arpeggio({1046.5, 784.0, 1046.5, 784.0}, 0.06, Wave::Square);
            break;
        case SoundIndex::BONUS_FIREBALL_USE:
            s.Add(Burst(0.0, 0.3, 0.6, 0.4, 17));
            s.Add(Glide(0.0, 0.3, 200.0, 600.0, Wave::Saw, 0.2));
            break;
        case SoundIndex::GAME_OVER:
            // A falling minor line with the longest step of all the arpeggios, 0.16 s.
            s = Arpeggio({392.0, 349.2, 311.1, 261.6}, 0.16, Wave::Triangle);
            break;
        case SoundIndex::MERGE_BIG_NUMGER:
            s = Arpeggio({523.3, 784.0, 1046.5, 1568.0}, 0.06, Wave::Sine);
            // Must follow the assignment above, which would throw away a burst added before it.
            s.Add(Burst(0.0, 0.2, 1.0, 0.1, 18));
            break;
        case SoundIndex::BUBBLE_ELECTRIC_EXPLODE:
            s.Add(Burst(0.0, 0.4, 1.0, 0.5, 19));
            s.Add(Note(0.0, 0.3, 110.0, Wave::Square, 0.2));
            break;
        case SoundIndex::BUBBLE_MAGNET_EXPLODE:
            s.Add(Glide(0.0, 0.5, 200.0, 700.0, Wave::Sine, 0.4));
            break;
        case SoundIndex::BUBBLE_ROCK_DESTROY:
            s.Add(Burst(0.0, 0.25, 0.15, 0.7, 20));
            break;
        case SoundIndex::EMOJI_HEY:
            s.Add(Glide(0.0, 0.15, 500.0, 800.0, Wave::Triangle, 0.4));
            // Carries on from the first glide's end, at 0.15 s and 800 Hz, and drops to 650.
            s.Add(Glide(0.15, 0.1, 800.0, 650.0, Wave::Triangle, 0.4));
            break;
        case SoundIndex::BONUS_ELECTRIC_USE:
            s.Add(Burst(0.0, 0.2, 1.0, 0.3, 21));
            s.Add(Glide(0.0, 0.25, 300.0, 1200.0, Wave::Square, 0.2));
            break;
        case SoundIndex::WHEEL_SPIN:
            // Eight ticks 0.06 s apart and 0.03 s long, so sound and silence take equal turns; the
            // last one ends at 0.45 s.
            for (int i = 0; i < 8; ++i)
                s.Add(Note(i * 0.06, 0.03, 1200.0, Wave::Square, 0.25));
            break;
        case SoundIndex::WHEEL_SPIN_SUCCESS:
            s = Arpeggio({659.3, 830.6, 987.8, 1318.5, 1661.2}, 0.07, Wave::Triangle);
            break;
        default:
            // An index without a recipe still gets a short 440 Hz tone, so it yields a clip like
            // the others.
            s.Add(Note(0.0, 0.05, 440.0));
            break;
    }
    // Comes after the switch so that it covers all the layers of the recipe, however they were
    // added.
    s.Normalize(0.8);
    return s;
}

}  // namespace

// The clips are made on the first call and kept for the rest of the run. Later calls return the
// same list, so scenes share the clips.
const std::vector<std::shared_ptr<const engine::AudioClip>>& SoundClips() {
    static const std::vector<std::shared_ptr<const engine::AudioClip>> clips = [] {
        std::vector<std::shared_ptr<const engine::AudioClip>> out;
        // Goes through the indices in order, so a clip's place in the list is its SoundIndex
        // value. NAMES must have an entry for each index below COUNT.
        for (int i = 0; i < SoundIndex::COUNT; ++i) {
            out.push_back(Make(i).ToClip(std::string(SoundIndex::NAMES[static_cast<size_t>(i)])));
        }
        return out;
    }();
    return clips;
}

// Made once on the first call, like the clips; later calls hand out the same music.
std::shared_ptr<const engine::AudioClip> MusicLoop() {
    static const std::shared_ptr<const engine::AudioClip> music = [] {
        // Four bars of soft chords: C, A minor, F, G, a beat of 0.5 s each.
        Synth s;
        const double chords[4][3] = {{261.6, 329.6, 392.0},
                                     {220.0, 261.6, 329.6},
                                     {174.6, 220.0, 261.6},
                                     {196.0, 246.9, 293.7}};
        // A slower envelope than the two shared ones, for the held chords under the melody.
        const Envelope pad{0.25, 0.3, 0.6, 0.4};
        for (int bar = 0; bar < 4; ++bar) {
            for (double hz : chords[bar]) {
                // A bar lasts 2 s and its three notes fill it: the last bar runs from 6 to 8 s.
                s.Add(Note(bar * 2.0, 2.0, hz, Wave::Triangle, 0.12, pad));
            }
            for (int beat = 0; beat < 4; ++beat) {
                // Steps up through the chord an octave higher, and the remainder brings the fourth
                // beat back to the first note. Bar 0 plays 523.2, 659.2, 784.0 and 523.2 Hz.
                const double hz = chords[bar][beat % 3] * 2.0;
                // The last of these starts at 3 * 2.0 + 3 * 0.5 = 7.5 s and ends at 7.8 s, inside
                // the loop.
                s.Add(Note(bar * 2.0 + beat * 0.5, 0.3, hz, Wave::Sine, 0.08));
            }
        }
        // Four bars of 2 s. The music channel loops this clip, so its length must stay a whole
        // number of bars for the beat to carry on across the join; change it together with the bar
        // count.
        s.SetLength(8.0);
        // A lower level than the 0.8 of the effects; AddSoundControl also sets the music channel's
        // volume to 0.4.
        s.Normalize(0.5);
        return s.ToClip("music");
    }();
    return music;
}

}  // namespace twofold
