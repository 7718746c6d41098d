#!/usr/bin/python3
"""corpus.py make FOLDER [TAGLIB_WRITER]: files tagged by other programs, and by hand where they write odd layouts;
with the path of the witness program, also files that the outside tag library wrote.
corpus.py view FILE: every tag of the file as mutagen reads it, one JSON object of key -> texts.
corpus.py frames FILE: the ID3v2 frames of an MP3 as they lie in the file, with their flags and bodies, one a line;
mutagen passes over empty ones."""
import hashlib
import json
import struct
import subprocess
import sys
from pathlib import Path

import mutagen
from mutagen import aiff, apev2, asf, flac, id3, mp4, oggflac, wave


def run(*command):
    subprocess.run(command, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)


def tone(path, *options):
    run("ffmpeg", "-v", "error", "-y", "-f", "lavfi", "-i", "sine=r=44100:d=0.3", "-ac", "2", "-bitexact",
        "-map_metadata", "-1", *options, str(path))
    return path


def picture(folder, colour, kind):
    path = folder / f"{colour}.{kind}"
    run("ffmpeg", "-v", "error", "-y", "-f", "lavfi", "-i", f"color=c={colour}:s=16x16", "-frames:v", "1", str(path))
    return path


def id3_frames(tags, front, back):
    tags.add(id3.COMM(encoding=0, lang="deu", desc="", text=["Alte Aufnahme"]))
    tags.add(id3.COMM(encoding=0, lang="eng", desc="iTunNORM", text=[" 00000A1C 00000A1C"]))
    tags.add(id3.TXXX(encoding=0, desc="REPLAYGAIN_TRACK_GAIN", text=["-6.20 dB"]))
    tags.add(id3.TXXX(encoding=3, desc="MusicBrainz Album Id", text=["9e8f0b4c-0000-4000-8000-000000000001"]))
    tags.add(id3.TCMP(encoding=0, text=["1"]))
    tags.add(id3.TSOP(encoding=1, text=["Gould, Glenn"]))
    tags.add(id3.USLT(encoding=1, lang="ger", desc="", text="Aus der Tiefe"))
    tags.add(id3.UFID(owner="http://musicbrainz.org", data=b"0123-4567"))
    tags.add(id3.PRIV(owner="WM/MediaClassPrimaryID", data=b"\x01\x02\x03"))
    tags.add(id3.POPM(email="rater@example.org", rating=196, count=12))
    tags.add(id3.APIC(encoding=0, mime="image/png", type=3, desc="front", data=front.read_bytes()))
    tags.add(id3.APIC(encoding=0, mime="image/jpeg", type=4, desc="back", data=back.read_bytes()))


def v22_frame(name, body):
    return name + struct.pack(">I", len(body))[1:] + body


def v22_tag(front, *more):
    text = lambda value: b"\x00" + value.encode("latin-1")
    frames = b"".join([*more,
        v22_frame(b"TT2", text("Kyrie")), v22_frame(b"TP1", text("Choir")), v22_frame(b"TAL", text("Mass")),
        v22_frame(b"TYE", text("1989")), v22_frame(b"TRK", text("2/9")), v22_frame(b"TCP", text("1")),
        v22_frame(b"TS2", text("Chorus, The")), v22_frame(b"TSA", text("Mass, The")),
        v22_frame(b"TSP", text("Choir, The")), v22_frame(b"TST", text("Kyrie, The")),
        v22_frame(b"TCM", text("Byrd")), v22_frame(b"COM", b"\x00eng\x00Sung in Latin"),
        v22_frame(b"IPL", b"\x00conductor\x00Willcocks\x00"),
        v22_frame(b"PIC", b"\x00PNG\x03cover\x00" + front.read_bytes())])
    frames += bytes(64)
    size = len(frames)
    synchsafe = bytes([(size >> 21) & 0x7F, (size >> 14) & 0x7F, (size >> 7) & 0x7F, size & 0x7F])
    return b"ID3\x02\x00\x00" + synchsafe + frames


def v23_tag(*frames):
    """A version 2.3 tag with its frames in the order given, which mutagen would sort."""
    body = b"".join(name + struct.pack(">IH", len(data), 0) + data for name, data in frames)
    size = len(body)
    return b"ID3\x03\x00\x00" + bytes((size >> shift) & 0x7F for shift in (21, 14, 7, 0)) + body


def raw_frames(path):
    data = Path(path).read_bytes()
    if not data.startswith(b"ID3") or data[3] not in (3, 4):
        return
    end = 10 + int.from_bytes(synchsafe_value(data[6:10]), "big")
    position = 10
    while position + 10 <= end and data[position] != 0:
        name, flags = data[position:position + 4], data[position + 8:position + 10]
        size = int.from_bytes(data[position + 4:position + 8] if data[3] == 3 else synchsafe_value(data[position + 4:position + 8]), "big")
        print(name.decode("latin-1"), flags.hex(), data[position + 10:position + 10 + size].hex())
        position += 10 + size


def synchsafe_value(four):
    value = 0
    for byte in four:
        value = (value << 7) | (byte & 0x7F)
    return value.to_bytes(4, "big")


def silent_ape(seconds=0.3):
    """No free program encodes Monkey's Audio, but a frame of silence is only a flag."""
    per_frame, blocks = 73728, int(seconds * 44100)
    frames = (blocks + per_frame - 1) // per_frame
    frame = struct.pack("<4I", 0x80000000, 3, 0, 0)
    words = lambda form, *values: struct.pack("<" + form, *values)
    head = b"MAC " + words("2H", 3990, 0) + words("7I", 52, 24, frames * 4, 0, frames * len(frame), 0, 0) + bytes(16)
    head += words("2H", 2000, 0) + words("3I", per_frame, blocks - (frames - 1) * per_frame, frames)
    head += words("2H", 16, 2) + words("I", 44100)
    start = len(head) + frames * 4
    return head + b"".join(words("I", start + i * len(frame)) for i in range(frames)) + frame * frames


def ape_file(path, items):
    """A silent APE file whose tag holds the items in the order given."""
    path.write_bytes(silent_ape())
    tags = apev2.APEv2()
    for key, value in items.items():
        tags[key] = value
    tags.save(path)


def overlong_meta(path, udta_too=False):
    """Ends "meta" where the last item begins, so that "ilst" runs past its declared end, as some writers leave it;
    and "udta" too, for a layout of which the outside tag library alone finds the items."""
    data = bytearray(path.read_bytes())

    def children(start, end):
        while start + 8 <= end:
            size, name = struct.unpack(">I4s", data[start:start + 8])
            yield name, start, size
            start += size

    moov = next(c for c in children(0, len(data)) if c[0] == b"moov")
    udta = next(c for c in children(moov[1] + 8, moov[1] + moov[2]) if c[0] == b"udta")
    meta = next(c for c in children(udta[1] + 8, udta[1] + udta[2]) if c[0] == b"meta")
    ilst = next(c for c in children(meta[1] + 12, meta[1] + meta[2]) if c[0] == b"ilst")
    last = list(children(ilst[1] + 8, ilst[1] + ilst[2]))[-1]
    struct.pack_into(">I", data, meta[1], last[1] - meta[1])
    if udta_too:
        struct.pack_into(">I", data, udta[1], last[1] - udta[1])
    path.write_bytes(bytes(data))


def numeric_genre(path, genre):
    """Adds iTunes' genre by number ("gnre", ID3v1's number plus one), which mutagen only writes as text: a text item
    of the same length is renamed in place."""
    audio = mp4.MP4(path)
    audio.tags["zgnr"] = ["00"]
    audio.save()
    data = bytearray(path.read_bytes())
    at = data.index(b"zgnr")
    data[at:at + 4] = b"gnre"
    data[at + 12:at + 16] = bytes(4)  # a plain number, not UTF-8
    data[at + 20:at + 22] = struct.pack(">H", genre)
    path.write_bytes(bytes(data))


def make(folder, taglib_writer=None):
    folder.mkdir(parents=True, exist_ok=True)
    front, back = picture(folder, "red", "png"), picture(folder, "blue", "jpg")
    picture(folder, "green", "png")  # a new cover for the files

    # FLAC: names in odd case and order, a value twice, the names other programs use, and two pictures.
    path = tone(folder / "metaflac.flac")
    run("metaflac", "--remove-all-tags", "--set-tag=Title=Agnus Dei", "--set-tag=artist=Choir",
        "--set-tag=ALBUMARTIST=King's Singers", "--set-tag=DiscNumber=2", "--set-tag=TOTALDISCS=3",
        "--set-tag=tracknumber=4", "--set-tag=TRACKTOTAL=12", "--set-tag=Artist=Organ",
        "--set-tag=REPLAYGAIN_TRACK_GAIN=-3.10 dB", "--set-tag=MUSICBRAINZ_TRACKID=5f1e-0000",
        "--set-tag=comment=Live", "--set-tag=DATE=1994-05-02",
        f"--import-picture-from=3|image/png|front||{front}", f"--import-picture-from=4|image/jpeg|back||{back}",
        str(path))

    # Numbers as pairs under the names that other programs use, and nothing under ours; and fields left empty.
    run("metaflac", "--remove-all-tags", "--set-tag=TITLE=Ave", "--set-tag=COMMENT=", "--set-tag=DESCRIPTION=",
        "--set-tag=DISCNUMBER=2/3", "--set-tag=TRACKNUMBER=4/12", "--set-tag=ALBUM ARTIST=Ensemble",
        str(tone(folder / "pairs.flac")))

    # Numbers with leading zeros, as rippers write them.
    run("metaflac", "--remove-all-tags", "--set-tag=TITLE=Ave", "--set-tag=TRACKNUMBER=03", "--set-tag=TRACKCOUNT=012",
        "--set-tag=CDNUMBER=01", str(tone(folder / "pad.flac")))

    # MP3 from lame, with what other programs add beside.
    path = folder / "lame.mp3"
    run("lame", "--quiet", "--add-id3v2", "--id3v2-only", "--tt", "Credo", "--ta", "Choir", "--tl", "Mass",
        "--ty", "1991", "--tn", "3/12", "--tg", "Classical", str(tone(folder / "lame.wav")), str(path))
    tags = id3.ID3(path)
    id3_frames(tags, front, back)
    tags.save(path, v2_version=3)

    # Version 2.4, several artists, a comment in a language of three odd letters, and no track number.
    path = folder / "v24.mp3"
    run("lame", "--quiet", str(folder / "lame.wav"), str(path))
    tags = id3.ID3()
    tags.add(id3.TIT2(encoding=3, text=["Gloria"]))
    tags.add(id3.TPE1(encoding=3, text=["Soprano", "Alto"]))
    tags.add(id3.TDRC(encoding=3, text=["2001-04-05"]))
    tags.add(id3.COMM(encoding=3, lang="XXX", desc="note", text=["odd"]))
    tags.add(id3.TSOA(encoding=3, text=["Mass"]))
    tags.save(path, v2_version=4)

    # Tags of version 2.3 on one untagged MP3, by mutagen or by hand where it would sort the frames.
    run("lame", "--quiet", str(folder / "lame.wav"), str(folder / "bare.mp3"))
    bare = (folder / "bare.mp3").read_bytes()

    def version23(name, *frames):
        (folder / name).write_bytes(bare)
        tags = id3.ID3()
        for frame in frames:
            tags.add(frame)
        tags.save(folder / name, v2_version=3)

    version23("pad.mp3", id3.TIT2(encoding=0, text=["Sanctus"]), id3.TRCK(encoding=0, text=["03/12"]),
              id3.TPOS(encoding=0, text=["01"]))
    # Pairs spelled otherwise than with "/", as some programs write them.
    version23("spelled.mp3", id3.TIT2(encoding=0, text=["Sanctus"]), id3.TRCK(encoding=0, text=["3-12"]),
              id3.TPOS(encoding=0, text=["1 of 2"]))
    # Two user-defined frames whose descriptions differ only in case.
    version23("dupxxx.mp3", id3.TIT2(encoding=0, text=["Ave"]),
              id3.TXXX(encoding=0, desc="Composition", text=["Mass A"]),
              id3.TXXX(encoding=1, desc="COMPOSITION", text=["Mass B"]))
    # Frames that some taggers leave with names that cannot be written back, between two that can.
    (folder / "oddids.mp3").write_bytes(v23_tag(
        (b"TIT2", b"\x00Ave"), (b"XRV\x00", b"\x00private"), (b"Tenc", b"\x00Encoder"),
        (b"TALB", b"\x00Mass")) + bare)
    # Another player's data in a comment ahead of the user's comment.
    (folder / "mmfirst.mp3").write_bytes(v23_tag(
        (b"TIT2", b"\x00Ave"), (b"COMM", b"\x00engSongs-DB_Custom1\x00mood: calm"),
        (b"COMM", b"\x00eng\x00user note")) + bare)

    # Version 2.2 as iTunes wrote it, made by hand; and a file that has only a version 1 tag.
    (folder / "v22.mp3").write_bytes(v22_tag(front) + (folder / "bare.mp3").read_bytes())
    # Frames of version 2.3 that version 2.4 has no place for, as older programs wrote them.
    (folder / "v23old.mp3").write_bytes(v23_tag(
        (b"TIT2", b"\x00Ave"), (b"TYER", b"\x001987"), (b"TDAT", b"\x000206"), (b"TRDA", b"\x00June 2-3, 1987"),
        (b"TSIZ", b"\x00123456"), (b"RVAD", b"\x03\x10\x00\x20\x00\x20"), (b"EQUA", b"\x10\x00\x40\x00\x00"),
        (b"TPE1", b"\x00Choir")) + (folder / "bare.mp3").read_bytes())
    unknown = v22_frame(b"XYZ", b"\x00private") + v22_frame(b"CRM", b"owner\x00\x00\x01")
    (folder / "v22unknown.mp3").write_bytes(v22_tag(front, unknown) + (folder / "bare.mp3").read_bytes())
    # Frames that are there but empty, as some programs leave a field that was cleared.
    (folder / "emptyframes.mp3").write_bytes(v23_tag(
        (b"TIT2", b"\x00Sanctus"), (b"TCON", b"\x00"), (b"TXXX", b"\x00Composition\x00"),
        (b"COMM", b"\x01fra\xff\xfe\x00\x00")) + (folder / "bare.mp3").read_bytes())
    run("lame", "--quiet", "--id3v1-only", "--tt", "Sanctus", "--ta", "Choir", "--tl", "Mass", "--ty", "1987",
        "--tn", "5", "--tg", "Classical", "--tc", "Old tag", str(folder / "lame.wav"), str(folder / "v1only.mp3"))

    # lame's default: both tags, which hold the same texts.
    run("lame", "--quiet", "--add-id3v2", "--tt", "Agnus", "--ta", "Choir", "--tl", "Mass", "--ty", "1993",
        "--tn", "4", "--tc", "Old tag", str(folder / "lame.wav"), str(folder / "both.mp3"))

    # WAV and AIFF with their tag in a chunk, and no comment.
    for name, kind in ("wave.wav", wave.WAVE), ("aiff.aiff", aiff.AIFF):
        path = tone(folder / name)
        audio = kind(path)
        audio.add_tags()
        audio.tags.add(id3.TIT2(encoding=0, text=["Benedictus"]))
        audio.tags.add(id3.TPE1(encoding=0, text=["Choir"]))
        audio.tags.add(id3.TCMP(encoding=0, text=["1"]))
        audio.save()

    # And both without any tag.
    tone(folder / "bare.wav")
    tone(folder / "bare.aiff")

    # M4A: iTunes' atoms and free-form items; then the same with "ilst" beyond the end of "meta".
    path = tone(folder / "ffmpeg.m4a", "-c:a", "aac", "-b:a", "64k")
    audio = mp4.MP4(path)
    if audio.tags is None:
        audio.add_tags()
    audio.tags.update({"\xa9nam": ["Magnificat"], "\xa9ART": ["Choir"], "aART": ["Choirs"], "trkn": [(2, 10)],
                       "disk": [(1, 2)], "soar": ["Choir, The"], "\xa9too": ["Lavf"],
                       "----:com.apple.iTunes:replaygain_track_gain": [b"-4.00 dB"],
                       "----:com.apple.iTunes:MusicBrainz Track Id": [b"aa11-bb22"],
                       "covr": [mp4.MP4Cover(front.read_bytes(), mp4.MP4Cover.FORMAT_PNG),
                                mp4.MP4Cover(back.read_bytes(), mp4.MP4Cover.FORMAT_JPEG)]})
    audio.tags["cpil"] = True
    audio.save()
    (folder / "cutudta.m4a").write_bytes(path.read_bytes())
    overlong_meta(folder / "cutudta.m4a", udta_too=True)
    numeric_genre(path, 33)  # Classical
    overlong = folder / "overlong.m4a"
    overlong.write_bytes(path.read_bytes())
    overlong_meta(overlong)

    # WMA: a title but no other field of the content description, extended content, and two pictures.
    path = tone(folder / "ffmpeg.wma", "-c:a", "wmav2", "-b:a", "64k")
    audio = asf.ASF(path)
    audio.tags["Title"] = ["Nunc dimittis"]
    audio.tags["WM/AlbumTitle"] = ["Evensong"]
    audio.tags["WM/Composer"] = ["Stanford"]
    audio.tags["WM/TrackNumber"] = [asf.ASFDWordAttribute(7)]
    audio.tags["MusicBrainz/Track Id"] = ["cc33-dd44"]
    audio.tags["WM/Picture"] = [
        asf.ASFByteArrayAttribute(bytes([kind]) + len(data).to_bytes(4, "little") +
                                  (mime + "\0\0").encode("utf-16-le") + data)
        for kind, mime, data in ((3, "image/png", front.read_bytes()), (4, "image/jpeg", back.read_bytes()))]
    audio.save()

    # APE: items of any case, a value list and a binary item.
    ape_file(folder / "mac.ape", {
        "Title": "Te Deum", "Artist": "Choir\0Organ", "Album Artist": "Choirs", "Track": "6/11",
        "YEAR": "1990",  # spelled otherwise than we do
        "REPLAYGAIN_TRACK_GAIN": "-2.00 dB",
        "Cover Art (Front)": apev2.APEValue(b"front.png\0" + front.read_bytes(), apev2.BINARY)})
    # APE again: an item stored empty, and names spelled otherwise than we spell them.
    ape_file(folder / "spelled.ape", {"TITLE": "Te Deum", "COMMENT": "", "GENRE": "Sacred", "Composer": "Bruckner"})

    # M4A with items stored empty, and free-form items of iTunes and of another writer, one of them of two values.
    path = tone(folder / "freeform.m4a", "-c:a", "aac", "-b:a", "64k")
    audio = mp4.MP4(path)
    if audio.tags is None:
        audio.add_tags()
    audio.tags.update({"\xa9nam": ["Stabat Mater"], "\xa9cmt": [""], "\xa9grp": [""],
                       "----:com.apple.iTunes:MusicBrainz Album Id": [b"ee55-ff66"],
                       "----:org.example.tagger:LABEL": [b"Archiv", b"DG"],
                       "----:org.example.tagger:mood": [mp4.MP4FreeForm(b"\x01\x02", mp4.AtomDataType.IMPLICIT)]})
    audio.save()

    # WMA: several values of one attribute, and one that is stored empty.
    path = tone(folder / "several.wma", "-c:a", "wmav2", "-b:a", "64k")
    audio = asf.ASF(path)
    audio.tags["Title"] = ["Miserere"]
    audio.tags["WM/Composer"] = ["Allegri", "Bai"]
    audio.tags["WM/Genre"] = ["Sacred", "Choral"]
    audio.tags["WM/Publisher"] = [""]
    audio.save()

    # FLAC: several pictures, an empty padding, and values of one name apart from each other, one over two lines.
    path = tone(folder / "pictures.flac")
    run("metaflac", "--remove-all", "--dont-use-padding", str(path))
    run("metaflac", "--set-tag=ARTIST=Choir", "--set-tag=TITLE=Ave", "--set-tag=COMMENT=first line\nsecond=line",
        "--set-tag=ARTIST=Organ", "--set-tag=GENRE=", f"--import-picture-from=3|image/png|front||{front}",
        f"--import-picture-from=4|image/jpeg|back||{back}", f"--import-picture-from=3|image/jpeg|another||{back}",
        "--add-padding=0", str(path))

    # FLAC in Ogg, with names that differ only in case.
    path = tone(folder / "ogg.flac", "-c:a", "flac", "-f", "ogg")
    audio = oggflac.OggFLAC(path)
    audio.tags.clear()
    for key, value in (("Title", "Salve"), ("ARTIST", "Choir"), ("TITLE", "Regina"), ("artist", "Organ"),
                       ("COMMENT", ""), ("Album", "Compline")):
        audio.tags.append((key, value))
    audio.save()

    # The outside tag library's own writers, on untagged files.
    if taglib_writer:
        for name, options in (("taglib.mp3", ()), ("taglib.flac", ()), ("taglib.m4a", ("-c:a", "aac", "-b:a", "64k")),
                              ("taglib.wma", ("-c:a", "wmav2", "-b:a", "64k"))):
            path = folder / name
            if name.endswith(".mp3"):
                path.write_bytes((folder / "bare.mp3").read_bytes())
            else:
                tone(path, *options)
            run(taglib_writer, str(path))


def described(data):
    return hashlib.md5(data).hexdigest()


def id3_text(frame):
    parts = [type(frame).__name__]
    for spec in frame._framespec + getattr(frame, "_optionalspec", []):
        value = getattr(frame, spec.name, None)
        parts.append(f"{spec.name}={described(value) if isinstance(value, bytes) else repr(value)}")
    return " ".join(parts)


def item_atoms(path):
    """The names of the items in "ilst", sorted. It is walked by its own size, which may run past the end of "meta"."""
    data = path.read_bytes()

    def children(start, end):
        while start + 8 <= min(end, len(data)):
            size, name = struct.unpack(">I4s", data[start:start + 8])
            if size < 8:
                return
            yield name, start, start + size
            start += size

    body, end = 0, len(data)
    for name in b"moov", b"udta", b"meta", b"ilst":
        found = next((c for c in children(body, len(data) if name == b"ilst" else end) if c[0] == name), None)
        if found is None:
            return []
        body, end = found[1] + (12 if name == b"meta" else 8), found[2]
    return sorted(name.decode("latin-1") for name, _, _ in children(body, end))


# Frames of versions 2.2 and 2.3 that have no place in version 2.4, under their names of version 2.3.
UNTRANSLATED_FRAMES = {name: name for name in ("RVAD", "EQUA", "TRDA", "TSIZ")} | {
    "RVA": "RVAD", "EQU": "EQUA", "TRD": "TRDA", "TSI": "TSIZ"}


def view(path):
    try:
        audio = mutagen.File(path)
    except flac.FLACNoHeaderError:
        audio = oggflac.OggFLAC(path)
    has_id3v2 = isinstance(getattr(audio, "tags", None), id3.ID3)
    if has_id3v2 and path.endswith(".mp3"):
        # The raw version 1 tag is a key of its own below; merged into the frames it would hide a lost frame.
        try:
            audio.tags = id3.ID3(path, load_v1=False)
        except id3.ID3NoHeaderError:
            audio.tags = id3.ID3()
            has_id3v2 = False
    result = {}
    add = lambda key, text: result.setdefault(key, []).append(text)
    if has_id3v2:
        add("ID3v2 tag", "present")  # an empty one, that was not there before, is a change too
    if isinstance(getattr(audio, "tags", None), id3.ID3):
        for frame in audio.tags.values():
            add(frame.HashKey, id3_text(frame))
        # Frames that mutagen's view in version 2.4 leaves out, as the file holds them.
        if has_id3v2 and path.endswith(".mp3"):
            for frame in id3.ID3(path, load_v1=False, translate=False).values():
                if (name := UNTRANSLATED_FRAMES.get(frame.FrameID)) is not None:
                    add(name, id3_text(frame))
    elif isinstance(audio, (flac.FLAC, oggflac.OggFLAC)):
        for key, value in audio.tags or []:
            add(key, value)  # as the file spells the name: a program that compares case must still find it
        # The names in the file's order, which the keys above do not show.
        if audio.tags:
            add("order", "|".join(key for key, _ in audio.tags))
        for p in getattr(audio, "pictures", []):
            add("picture", f"{p.type}:{p.mime}:{p.desc}:{described(p.data)}")
    elif isinstance(audio, mp4.MP4):
        # Atoms that mutagen shows under another key, as "gnre" under "\xa9gen".
        for name in item_atoms(Path(path)):
            if name != "----" and name not in (audio.tags or {}):
                add("ilst", name)
        for key, values in (audio.tags or {}).items():
            for value in values if isinstance(values, list) else [values]:
                if isinstance(value, mp4.MP4Cover):
                    add(key, f"{value.imageformat}:{described(value)}")
                elif isinstance(value, mp4.MP4FreeForm):
                    add(key, f"{value.dataformat}:{bytes(value)!r}")
                else:
                    add(key, repr(value))
    elif isinstance(audio, asf.ASF):
        for key, value in list.__iter__(audio.tags):
            text = described(value.value) if isinstance(value.value, bytes) else repr(value.value)
            add(key, f"{type(value).__name__}:{text}")
    elif audio is not None and audio.tags is not None:
        for key, value in audio.tags.items():
            add(key, f"{value.kind}:{described(value.value) if value.kind == apev2.BINARY else str(value)}")
    if path.endswith(".mp3"):
        with open(path, "rb") as file:
            file.seek(-128, 2)
            tail = file.read(128)
        if tail.startswith(b"TAG"):
            add("ID3v1", tail.hex())
    print(json.dumps(result, ensure_ascii=False, sort_keys=True))


if __name__ == "__main__":
    {"make": lambda: make(Path(sys.argv[2]), *sys.argv[3:]), "view": lambda: view(sys.argv[2]),
     "frames": lambda: raw_frames(sys.argv[2])}[sys.argv[1]]()
