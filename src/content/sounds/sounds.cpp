/*
 * Scores each clip as a few strokes with a start, a pitch, a length and a level. Every clip starts
 * its own Synthesizer, adds its strokes and ends with Finish. Since Finish scales the loudest
 * sample to the given peak, levels only balance the strokes within one clip, and the peak sets how
 * loud clips are next to each other.
 */
#include "content/sounds/sounds.h"

#include "content/sounds/synthesizer.h"

namespace Content {
namespace {

using Platform::AudioClipRef;

// The pentatonic scale on D.
constexpr float B2 = 123.47f, FS3 = 185.00f, A3 = 220.00f, B3 = 246.94f;
constexpr float D4 = 293.66f, E4 = 329.63f, FS4 = 369.99f, A4 = 440.00f, B4 = 493.88f;
constexpr float D5 = 587.33f, E5 = 659.26f, A5 = 880.00f;

// What rings when a piece meets the board: the small hard piece, and the slab under it.
constexpr float PIECE = 1180;
constexpr float BOARD = 235;

AudioClipRef Move() {
    return Synthesizer(0.25f)
        .Knock(0, PIECE, 0.009f, 1)
        .Knock(0, BOARD, 0.024f, 0.7f)
        .Knock(0.028f, PIECE * 1.06f, 0.006f, 0.22f)  // The other edge settles.
        .Finish("move", 0.55f);
}

AudioClipRef Capture() {
    // The first three knocks lie within four thousandths of a second and are heard as one blow;
    // the fourth is heard apart.
    return Synthesizer(0.4f)
        .Knock(0, PIECE * 1.3f, 0.012f, 1)
        .Knock(0.002f, PIECE * 0.8f, 0.014f, 0.9f)
        .Knock(0.004f, BOARD * 0.7f, 0.045f, 1.2f)
        .Knock(0.07f, PIECE, 0.008f, 0.3f)
        .Finish("capture", 0.75f);
}

AudioClipRef NewBoard() {
    constexpr int PIECES = 26;
    // A fixed seed, so that the rattle is the same on every run.
    Base::Random random(7);
    // Long enough for the last knock, which comes at 0.7 seconds at the latest, to land before
    // Finish starts its fade at 0.7125.
    Synthesizer rattle(0.95f);
    for (int piece = 0; piece < PIECES; ++piece) {
        // Thickest when the pieces land from their hop, half a second in.
        const float at = random.Range(0.0f, 0.35f) + random.Range(0.1f, 0.35f);
        const float level = random.Range(0.3f, 1.0f);
        rattle.Knock(at, PIECE * random.Range(0.75f, 1.35f), 0.008f, level)
            .Knock(at, BOARD, 0.018f, level * 0.35f);
    }
    return rattle.Finish("new_board", 0.5f);
}

AudioClipRef Win() {
    Synthesizer phrase(2.6f);
    float at = 0;
    for (const float pitch : {D4, E4, FS4, A4, B4}) {
        phrase.Pluck(at, pitch, 0.3f, 0.7f);
        at += 0.085f;
    }
    phrase.Pluck(0.46f, D5, 0.45f, 1).Pluck(0.7f, E5, 0.3f, 0.8f);
    // The closing chord is rolled, its notes 0.03 seconds apart. Its lowest harmonics would ring
    // on past the end of the clip, so the fade in Finish has to end them.
    return phrase.Pluck(0.92f, D4, 0.7f, 0.7f)
        .Pluck(0.95f, A4, 0.7f, 0.7f)
        .Pluck(0.98f, D5, 0.7f, 1)
        .Finish("win", 0.55f);
}

AudioClipRef Lose() {
    Synthesizer phrase(2.8f);
    phrase.Pluck(0, FS4, 0.4f, 0.9f)
        .Pluck(0.3f, E4, 0.4f, 0.8f)
        .Pluck(0.6f, D4, 0.4f, 0.75f)
        .Pluck(0.9f, A3, 0.4f, 0.7f);
    return phrase.Pluck(1.25f, B2, 0.7f, 0.6f)
        .Pluck(1.28f, FS3, 0.7f, 0.4f)
        .Pluck(1.31f, B3, 0.7f, 0.8f)
        .Finish("lose", 0.5f);
}

}  // namespace

Sounds::Sounds()
    : move(Move()),
      slide(Synthesizer(0.5f).Scrape(0, 0.44f, 1500, 1).Finish("slide", 0.8f)),
      capture(Capture()),
      refusal(Synthesizer(0.4f).Knock(0, 196, 0.03f, 1).Knock(0.13f, 165, 0.04f, 1).Finish("refusal", 0.55f)),
      newBoard(NewBoard()),
      win(Win()),
      lose(Lose()),
      button(Synthesizer(0.1f).Knock(0, 880, 0.006f, 1).Finish("button", 0.22f)),
      hint(Synthesizer(0.9f).Pluck(0, E5, 0.18f, 0.8f).Pluck(0.09f, A5, 0.25f, 1).Finish("hint", 0.35f)) {}

}  // namespace Content
