#!/usr/bin/env python3
"""Speaks one card in one language: the four lines of TEXT (name, fact 1..3, written by
bake_voice_texts.py) become OUT_DIR/name.ogg, fact1.ogg, fact2.ogg and fact3.ogg.

Each line is spoken by espeak-ng with the language's voice below, trimmed of the digital
silence around it (a child hears the first word at once; the soft breath at the end of a
line stays), its last 50 ms faded (the synthesiser stops a final vowel dead, which sounds
cut off), brought to -16 LUFS with a limiter so that no peak clips (measured by
nibblet_voice_meter after each gain: the limiter takes a little loudness away, the next
gain gives it back) and written as mono Ogg Vorbis; a clip whose encoding overshoots full
scale is encoded again a little softer, so the decoded clip does not clip either. An empty line
writes no clip: the card then skips that line. The last measurement must be within 1 LU of
the target, or the bake fails and names the clip.

    bake_voice.py TEXT LANGUAGE_CODE OUT_DIR ESPEAK SOX METER
"""
import os
import re
import subprocess
import sys
import tempfile

TARGET_LUFS = -16.0
TOLERANCE = 1.0
PASSES = 10  # a short word ending in a soft breath needs up to eight
PARTS = ["name", "fact1", "fact2", "fact3"]
# The synthesiser's silence is digital: a threshold this low trims only that, never the
# quiet end of the last word.
TRIM_THRESHOLD = "0.05%"
LEAD, TRAIL = 0.03, 0.25
FADE_IN, FADE_OUT = 0.005, 0.05
# Room the limiter makes under the peaks when the encoder's overshoot reaches full scale.
OVERSHOOT_ROOM_DB = 1.5

# language code -> (espeak-ng voice, variant, words per minute, pitch 0..99, gap between words in 10 ms)
# Speeds are about seven tenths of espeak-ng's 175 words a minute (French, whose voice runs
# quicker at the same setting, less; Russian, whose voice says far more syllables a second at
# the same setting, about half). Measured on the facts of eight cards, English says 3.3
# syllables a second, Czech and Russian 3.8, Japanese 5.1 morae. A gap between words of more
# than 10 ms leaves a hole of digital silence at nearly every word boundary: the speech
# falls apart into single words. The variant is a soft female voice without roughness or
# echo (f5) for the languages written in words; the tonal and syllable-timed languages take
# f2, whose narrower pitch range leaves the tones and the pitch accent their shape. Mandarin is read through its pinyin voice: the plain one says
# the tone numbers as English digits.
VOICES = {
    "en": ("en-gb", "f5", 125, 55, 1),
    "cs": ("cs", "f5", 125, 55, 1),
    "de": ("de", "f5", 130, 55, 3),
    "fr": ("fr-fr", "f5", 110, 55, 2),
    "es-ES": ("es", "f5", 125, 55, 2),
    "hu": ("hu", "f5", 130, 55, 3),
    "ru": ("ru", "f5", 90, 55, 1),
    "ja": ("ja", "f2", 125, 50, 1),
    "zh-CN": ("cmn-latn-pinyin", "f2", 120, 50, 2),
    "ko": ("ko", "f2", 125, 50, 2),
}


# Japanese cards are written in kana with a space after each word, so a word-final は or へ
# is the particle, said "wa" and "e"; espeak-ng reads the letters ("ha", "he").
JA_PARTICLES = [(re.compile(r"(?<=[\u3040-\u30ff])は(?=[ 、。！？]|$)"), "わ"),
                (re.compile(r"(?<=[\u3040-\u30ff])へ(?=[ 、。！？]|$)"), "え")]


def spoken(line, code, part):
    """The line as the voice should read it (the card shows it unchanged). A name is one
    word, never followed by a particle."""
    if code == "ja" and part != "name":
        for pattern, sound in JA_PARTICLES:
            line = pattern.sub(sound, line)
    return line


def run(args, **kw):
    return subprocess.run(args, check=True, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True, **kw).stdout


def meter(tool, wav, target=None):
    return float(run([tool, wav] + ([str(target)] if target is not None else [])))


def shape(sox, raw, out):
    """Silence off both ends, the ends faded, then 30 ms before the first word and a short
    breath after the last."""
    # Reversed, the end is a beginning: its fade is a fade-in (a fade-out needs a known length).
    run([sox, raw, "-r", "48000", "-b", "16", out, "silence", "1", "0.02", TRIM_THRESHOLD,
         "reverse", "silence", "1", "0.02", TRIM_THRESHOLD, "fade", "h", str(FADE_OUT), "reverse",
         "fade", "h", str(FADE_IN), "pad", str(LEAD), str(TRAIL)])


def peak_db(sox, wav):
    """The highest sample level of a clip, dB below full scale (0 when it reaches it)."""
    stats = subprocess.run([sox, wav, "-n", "stats"], check=True, stdout=subprocess.PIPE,
                           stderr=subprocess.PIPE, text=True).stderr
    return float(next(l for l in stats.splitlines() if l.startswith("Pk lev dB")).split()[-1])


def speak(line, code, out, tools, work):
    espeak, sox, tool = tools
    voice, variant, speed, pitch, gap = VOICES[code]
    raw, trimmed = (os.path.join(work, n) for n in ("raw.wav", "trim.wav"))
    run([espeak, "-v", f"{voice}+{variant}", "-s", str(speed), "-p", str(pitch), "-g", str(gap),
         "-w", raw, "--stdin"], input=spoken(line, code, os.path.basename(out)[:-4]))
    shape(sox, raw, trimmed)
    # The limiter takes back some of each gain (most on short, peaky words): measure again
    # and add the rest, a few times at most.
    current = trimmed
    for step in range(PASSES):
        gain = meter(tool, current, TARGET_LUFS)
        if abs(gain) < 0.2:
            break
        nxt = os.path.join(work, f"pass{step}.wav")
        run([sox, current, nxt, "gain", "-l", f"{gain:.2f}"])
        current = nxt
    final = current
    loudness = meter(tool, final)
    if abs(loudness - TARGET_LUFS) > TOLERANCE:
        raise SystemExit(f"{out}: {loudness:.2f} LUFS, not {TARGET_LUFS} ± {TOLERANCE}")
    # Encoding at the voice's own bandwidth moves a short word's loudness a little: the clip is
    # measured again as the game will decode it, and once more corrected if it strayed.
    encoded = out + ".tmp.ogg"
    for _ in range(4):
        run([sox, final, "-r", "22050", "-C", "1", encoded])
        decoded = os.path.join(work, "decoded.wav")
        run([sox, encoded, "-r", "48000", "-b", "16", decoded])
        loudness = meter(tool, decoded)
        corrected = os.path.join(work, "corrected.wav")
        if peak_db(sox, encoded) > -0.01:
            # The encoder's overshoot reached full scale: the decoded clip would clip there. The
            # limiter pushed past full scale and the level brought back lowers the peaks and
            # leaves the loudness nearly as it was.
            run([sox, final, corrected, "gain", "-l", f"{OVERSHOOT_ROOM_DB}", "gain", f"{-OVERSHOOT_ROOM_DB}"])
        elif abs(loudness - TARGET_LUFS) <= TOLERANCE / 2:
            break
        else:
            run([sox, final, corrected, "gain", "-l", f"{TARGET_LUFS - loudness:.2f}"])
        final = os.path.join(work, "final.wav")
        os.replace(corrected, final)
    if abs(loudness - TARGET_LUFS) > TOLERANCE:
        raise SystemExit(f"{out}: {loudness:.2f} LUFS once encoded, not {TARGET_LUFS} ± {TOLERANCE}")
    os.replace(encoded, out)


def main():
    if len(sys.argv) != 7:
        raise SystemExit("usage: bake_voice.py TEXT LANGUAGE_CODE OUT_DIR ESPEAK SOX METER")
    text, code, out_dir = sys.argv[1:4]
    tools = sys.argv[4:7]
    if code not in VOICES:
        raise SystemExit(f"{text}: no voice for the language {code!r}")
    with open(text, encoding="utf-8") as f:
        lines = f.read().split("\n")[:len(PARTS)]
    os.makedirs(out_dir, exist_ok=True)
    with tempfile.TemporaryDirectory() as work:
        for part, line in zip(PARTS, lines + [""] * (len(PARTS) - len(lines))):
            out = os.path.join(out_dir, part + ".ogg")
            if line.strip():
                speak(line, code, out, tools, work)
            else:
                # CMake expects every output; an empty file is a clip the game cannot load,
                # which the card treats as a line with no voice.
                open(out, "wb").close()


if __name__ == "__main__":
    main()
