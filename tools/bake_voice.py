#!/usr/bin/env python3
"""Speaks one card in one language: the four lines of TEXT (name, fact 1..3, written by
bake_voice_texts.py) become OUT_DIR/name.ogg, fact1.ogg, fact2.ogg and fact3.ogg.

Each line is spoken by espeak-ng with the language's voice below, trimmed of the silence
around it (a child hears the first word at once), brought to -16 LUFS with a limiter so
that no peak clips (measured by nibblet_voice_meter after each gain: the limiter takes a
little loudness away, the next gain gives it back) and written as mono Ogg Vorbis. An empty line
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
PASSES = 5
PARTS = ["name", "fact1", "fact2", "fact3"]

# language code -> (espeak-ng voice, variant, words per minute, pitch 0..99, gap between words in 10 ms)
# Speeds are about seven tenths of espeak-ng's 175 words a minute (French, whose voice runs
# quicker at the same setting, less). The variant is a soft female voice without roughness or
# echo (f5) for the languages written in words; the tonal and syllable-timed languages take
# f2, whose narrower pitch range leaves the tones and the pitch accent their shape. Mandarin is read through its pinyin voice: the plain one says
# the tone numbers as English digits.
VOICES = {
    "en": ("en-gb", "f5", 125, 55, 3),
    "cs": ("cs", "f5", 130, 55, 3),
    "de": ("de", "f5", 130, 55, 3),
    "fr": ("fr-fr", "f5", 110, 55, 2),
    "es-ES": ("es", "f5", 125, 55, 2),
    "hu": ("hu", "f5", 130, 55, 3),
    "ru": ("ru", "f5", 120, 55, 3),
    "ja": ("ja", "f2", 125, 50, 2),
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


def speak(line, code, out, tools, work):
    espeak, sox, tool = tools
    voice, variant, speed, pitch, gap = VOICES[code]
    raw, trimmed = (os.path.join(work, n) for n in ("raw.wav", "trim.wav"))
    run([espeak, "-v", f"{voice}+{variant}", "-s", str(speed), "-p", str(pitch), "-g", str(gap),
         "-w", raw, "--stdin"], input=spoken(line, code, os.path.basename(out)[:-4]))
    # Silence off both ends, then 30 ms before the first word and a short breath after the last.
    run([sox, raw, "-r", "48000", "-b", "16", trimmed, "silence", "1", "0.02", "0.5%",
         "reverse", "silence", "1", "0.02", "0.5%", "reverse", "pad", "0.03", "0.25"])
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
    for _ in range(2):
        run([sox, final, "-r", "22050", "-C", "1", encoded])
        decoded = os.path.join(work, "decoded.wav")
        run([sox, encoded, "-r", "48000", "-b", "16", decoded])
        loudness = meter(tool, decoded)
        if abs(loudness - TARGET_LUFS) <= TOLERANCE / 2:
            break
        corrected = os.path.join(work, "corrected.wav")
        run([sox, final, corrected, "gain", "-l", f"{TARGET_LUFS - loudness:.2f}"])
        final = corrected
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
