/*
 * Copies field values of one MP3 file from user-defined text frames into the frames in use now.
 * UpdateMp3Frames first gathers the TXXX values by lower-case description, then sets each target
 * whose source is there, and saves only if something changed.
 */
#include "library/upgrade/UUpdatemp3.h"

#include "foundation/UMyNumbers.h"
#include "foundation/UMyText.h"
#include "platform/desktop/UFolders.h"
#include "tagio/id3v2/UID3v2TagClass.h"

namespace quorlin {

namespace {

quint8 RatingByte(const QString& fStars)
{
    // POPM defines 0 as unknown, so no stars is stored as 1, and a text outside 0 to 5 falls back
    // to 0.
    static const QHash<QString, quint8> bytes{{"0", 1}, {"1", 51}, {"2", 102}, {"3", 153}, {"4", 204}, {"5", 255}};
    return bytes.value(fStars, 0);
}

/// Puts the parts that are given into the frame's "number/count".
bool MergePair(TID3v2Tag& fTag, const char* fFrame, const QString& fNumber, const QString& fCount)
{
    const auto padded = [](const QString& fText) { return fText.trimmed().isEmpty() ? "00" : PadTwoDigits(fText); };
    const QString number = padded(fNumber);
    const QString count = padded(fCount);
    if (number == "00" && count == "00")
        return false;
    // A part that is not given keeps its old value: "3/10" merged with only a count of "12"
    // becomes "03/12".
    const auto [oldNumber, oldCount] = SplitAtFirst(fTag.GetUnicodeText(fFrame), "/", true);
    return fTag.SetUnicodeText(fFrame, (number == "00" ? padded(oldNumber) : number) + '/' +
                                           (count == "00" ? padded(oldCount) : count));
}

} // namespace

bool UpdateMp3Frames(const QString& fPath)
{
    TID3v2Tag tag;
    // A file whose tag cannot be loaded has nothing to copy and counts as done.
    if (tag.LoadFromFile(fPath) != TID3v2Result::Success)
        return true;
    // Noted before the edits, so that the whole tag can be put back into that scheme before it is
    // saved.
    const bool wasUnsynchronised = tag.Unsynchronised;
    QHash<QString, QString> old;
    for (const int frame : tag.FrameIndexesOf("TXXX")) {
        if (const auto [description, value] = tag.GetUnicodeUserDefinedTextInformation(frame); !value.isEmpty())
            old[description.toLower()] = value;
    }

    bool changed = false;
    if (const QString genre = tag.GetUnicodeText("TCON").trimmed(); genre.startsWith('<'))
        changed |= tag.SetUnicodeText("TCON", genre.mid(1).trimmed());
    if (old.contains("grouping"))
        changed |= tag.SetUnicodeText("TIT1", old["grouping"]);
    for (const auto& [source, target] : {std::pair("instruments", "Instrument"), std::pair("epoque", "Period")}) {
        if (old.contains(source)) {
            tag.SetUnicodeTXXXByDescription(target, old[source]);
            changed = true;
        }
    }
    if (old.contains("rating"))
        changed |= tag.SetPopularimeter("POPM", {ProductName, RatingByte(old["rating"].trimmed()), 0});
    changed |= MergePair(tag, "TRCK", {}, old.value("trackcount"));
    changed |= MergePair(tag, "TPOS", old.value("cdnumber"), old.value("cdcount"));

    if (wasUnsynchronised)
        tag.ApplyUnsynchronisationOnAllFrames();
    return !changed || tag.SaveToFile(fPath) == TID3v2Result::Success;
}

} // namespace quorlin
