#!/usr/bin/env python3
"""Speaks the game's prompts: for every language of the localisation table and every key of
the prompt list, espeak-ng reads the text aloud into <out>/<Language>/<name>.ogg (the key
without its '#', in lower case; Ogg Vorbis, a ninth of the WAV's size, as the browser
version downloads every file), which the game loads as Voices/<Language>/<name>.

Each file is trimmed of its silent ends, brought to one loudness (its loudest tenth of a
second at TARGET_RMS, its peak never above PEAK_CEILING) and faded in and out over a few
milliseconds, so every prompt sounds as loud as the game's effects. A stamp per file (in
--stamps) remembers what made it; a file whose text, voice and settings are unchanged is
left alone, so an edit of one text speaks that text again and nothing else. Files of keys or
languages no longer listed are removed.

    tools/voices/make_voices.py --table Localization.csv --prompts prompts.txt \
        --out DIR --stamps DIR [--espeak espeak-ng] [--oggenc oggenc] [--touch FILE]
"""
import argparse
import array
import concurrent.futures
import csv
import hashlib
import math
import os
import pathlib
import subprocess
import sys
import tempfile
import time
import wave

# Each column of the table and the espeak-ng voice that speaks it: the language's own voice
# (Brazilian Portuguese, as the table's Portuguese is), with a bright young female variant.
VOICES = {
    "English": "en-gb", "EnglishUS": "en-us", "French": "fr-fr", "German": "de", "Spanish": "es",
    "Italian": "it", "Portuguese": "pt-br", "Dutch": "nl", "Russian": "ru",
}
VARIANT = "steph"
SPEED = 135          # words a minute: slower than espeak-ng's 175, for small listeners
PITCH = 62           # 0..99, espeak-ng's default 50: a lighter, friendlier voice
GAP = 4              # tens of milliseconds between words (espeak-ng's -g counts 10 ms units)
SETTINGS = f"{VARIANT} s{SPEED} p{PITCH} g{GAP} v2"  # part of every stamp: a change here speaks all again

TARGET_RMS = 0.16     # the loudest tenth of a second, as the one-shot effects sound
PEAK_CEILING = 0.70   # about -3 dBFS, as the loudest effects peak
SILENCE = 0.01        # a sample under this is silence when the ends are trimmed
MARGIN = 0.03         # seconds kept before the first and after the last sound
FADE = 0.008          # seconds of fade at each end
OGG_QUALITY = 3       # oggenc's -q: about 60 kbit/s for this mono 22 kHz speech, clear to the ear


def read_table(path):
    """The table's language names and its rows by key; a row's empty cell reads as the first
    language's text, and the two characters \\n as a pause."""
    with open(path, newline="", encoding="utf-8") as f:
        rows = list(csv.reader(f))
    languages = rows[0][1:]
    texts = {}
    for row in rows[1:]:
        if len(row) != len(rows[0]):
            continue
        cells = [c.replace("\\n", ", ") for c in row[1:]]
        texts[row[0]] = {lang: cells[i] or cells[0] for i, lang in enumerate(languages)}
    return languages, texts


def read_prompts(path):
    keys = []
    for line in pathlib.Path(path).read_text(encoding="utf-8").splitlines():
        line = line.strip()
        if line and not line.startswith("//"):
            keys.append(line)
    return keys


def file_name(key):
    return key.lstrip("#").lower()


def speak(espeak, voice, text, wav_path):
    """espeak-ng reads the text from its standard input (never from its command line, where
    a text could pass for an option) into a WAV file."""
    command = [espeak, "-v", f"{voice}+{VARIANT}", "-s", str(SPEED), "-p", str(PITCH), "-g", str(GAP),
               "-b", "1", "-w", str(wav_path), "--stdin"]
    subprocess.run(command, input=text.encode("utf-8"), check=True, stdout=subprocess.DEVNULL)


def loudest_rms(samples, window):
    total = best = 0.0
    for i, s in enumerate(samples):
        total += s * s
        if i >= window:
            total -= samples[i - window] * samples[i - window]
        best = max(best, total)
    return math.sqrt(best / window)


def level(samples, rate):
    """Trims the silent ends, sets the loudness and fades the ends: floats in -1..1 out."""
    loud = [i for i, s in enumerate(samples) if abs(s) > SILENCE]
    if not loud:
        raise ValueError("espeak-ng said nothing")
    margin = int(MARGIN * rate)
    samples = samples[max(0, loud[0] - margin):loud[-1] + margin]
    peak = max(abs(s) for s in samples)
    gain = min(TARGET_RMS / loudest_rms(samples, rate // 10), PEAK_CEILING / peak)
    fade = int(FADE * rate)
    n = len(samples)
    return [s * gain * min(1.0, i / fade, (n - 1 - i) / fade) for i, s in enumerate(samples)]


def make_voice(tools, voice, text, out_path):
    espeak, oggenc = tools
    with tempfile.TemporaryDirectory() as scratch:
        raw = pathlib.Path(scratch) / "raw.wav"
        levelled_path = pathlib.Path(scratch) / "levelled.wav"
        speak(espeak, voice, text, raw)
        with wave.open(str(raw), "rb") as w:
            if w.getnchannels() != 1 or w.getsampwidth() != 2:
                raise ValueError(f"espeak-ng wrote {w.getnchannels()} channels of {w.getsampwidth()} bytes")
            rate = w.getframerate()
            pcm = array.array("h", w.readframes(w.getnframes()))
        if sys.byteorder == "big":
            pcm.byteswap()
        levelled = level([s / 32768.0 for s in pcm], rate)
        out = array.array("h", (max(-32767, min(32767, round(s * 32767))) for s in levelled))
        if sys.byteorder == "big":
            out.byteswap()
        with wave.open(str(levelled_path), "wb") as w:
            w.setnchannels(1)
            w.setsampwidth(2)
            w.setframerate(rate)
            w.writeframes(out.tobytes())
        out_path.parent.mkdir(parents=True, exist_ok=True)
        partial = out_path.with_suffix(".part")
        subprocess.run([oggenc, "-Q", "-q", str(OGG_QUALITY), "-o", str(partial), str(levelled_path)], check=True)
        partial.replace(out_path)
    return len(levelled) / rate


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--table", required=True)
    parser.add_argument("--prompts", required=True)
    parser.add_argument("--out", required=True)
    parser.add_argument("--stamps", required=True)
    parser.add_argument("--espeak", default="espeak-ng")
    parser.add_argument("--oggenc", default="oggenc")
    parser.add_argument("--touch", help="a file written once every voice is made")
    args = parser.parse_args()
    started = time.monotonic()

    languages, texts = read_table(args.table)
    unvoiced = [lang for lang in languages if lang not in VOICES]
    if unvoiced:
        sys.exit(f"make_voices: no voice for the language(s) {', '.join(unvoiced)}: add them to VOICES")
    keys = read_prompts(args.prompts)
    missing = [k for k in keys if k not in texts]
    if missing:
        sys.exit(f"make_voices: the table has no row for {', '.join(missing)}")

    out_dir, stamp_dir = pathlib.Path(args.out), pathlib.Path(args.stamps)
    wanted, jobs = set(), []
    for lang in languages:
        for key in keys:
            out_path = out_dir / lang / f"{file_name(key)}.ogg"
            stamp_path = stamp_dir / lang / f"{file_name(key)}.stamp"
            wanted.add(out_path)
            text = texts[key][lang]
            made_by = f"{VOICES[lang]}|{SETTINGS}|{TARGET_RMS}|{PEAK_CEILING}|q{OGG_QUALITY}|{text}"
            stamp = hashlib.sha256(made_by.encode()).hexdigest()
            if out_path.exists() and stamp_path.exists() and stamp_path.read_text() == stamp:
                continue
            jobs.append((lang, text, out_path, stamp_path, stamp))

    with concurrent.futures.ThreadPoolExecutor(max_workers=os.cpu_count() or 2) as pool:
        tools = (args.espeak, args.oggenc)
        futures = {pool.submit(make_voice, tools, VOICES[lang], text, out_path): (out_path, stamp_path, stamp)
                   for lang, text, out_path, stamp_path, stamp in jobs}
        seconds = 0.0
        for future in concurrent.futures.as_completed(futures):
            out_path, stamp_path, stamp = futures[future]
            seconds += future.result()
            stamp_path.parent.mkdir(parents=True, exist_ok=True)
            stamp_path.write_text(stamp)

    removed = 0
    for old in out_dir.glob("*/*") if out_dir.exists() else []:
        if old.is_file() and old not in wanted:
            old.unlink()
            removed += 1
    print(f"make_voices: spoke {len(jobs)} of {len(wanted)} prompts ({seconds:.1f} s of speech), "
          f"kept {len(wanted) - len(jobs)}, removed {removed}, in {time.monotonic() - started:.2f} s")
    if args.touch:
        pathlib.Path(args.touch).write_text(f"{len(wanted)} voices\n")


if __name__ == "__main__":
    main()
