// The list of frames. Reading, writing and the frames' contents have files of their own.
#include "tagio/id3v2/UID3v2TagClass.h"

namespace quorlin {

// A position past the end appends: with three frames, 10 inserts at 3 and returns 3. Indexes held
// for frames at or behind the new one move up by one.
int TID3v2Tag::InsertFrame(TFrameID fID, int fPosition)
{
    if (fPosition < 0)
        return -1;
    const int index = std::min(fPosition, FrameCount());
    Frames.insert(index, TID3v2Frame{.ID = fID});
    return index;
}

// An identifier deletes only its first frame. Indexes held for later frames move down by one.
bool TID3v2Tag::DeleteFrame(TFrameRef fFrame)
{
    const int index = IndexOf(fFrame);
    if (index >= 0)
        Frames.removeAt(index);
    return index >= 0;
}

int TID3v2Tag::FrameExists(TFrameID fID) const
{
    return FindFrame(fID, [](int) { return true; });
}

QList<int> TID3v2Tag::FrameIndexesOf(TFrameID fID) const
{
    QList<int> indexes;
    for (int index = 0; index < FrameCount(); ++index) {
        if (Frames[index].ID == fID)
            indexes += index;
    }
    return indexes;
}

void TID3v2Tag::ApplyUnsynchronisationOnAllFrames()
{
    if (MajorVersion == 4)
        std::ranges::for_each(Frames, &TID3v2Frame::ApplyUnsynchronisation);
    Unsynchronised = true;
}

void TID3v2Tag::RemoveUnsynchronisationOnAllFrames()
{
    std::ranges::for_each(Frames, &TID3v2Frame::RemoveUnsynchronisation);
    Unsynchronised = false;
}

QByteArray TID3v2Tag::GetContent(TFrameRef fFrame) const
{
    const int index = IndexOf(fFrame);
    return index < 0 ? QByteArray() : Frames[index].Content();
}

bool TID3v2Tag::SetRawText(TFrameRef fFrame, const QByteArray& fBody)
{
    int index = IndexOf(fFrame);
    // Only an identifier can add a frame. An index outside the list stays -1, so nothing is
    // changed and the result is false.
    if (const auto* id = std::get_if<TFrameID>(&fFrame.Target))
        index = FoundOrAdded(index, *id);
    if (index >= 0)
        Frames[index].SetContent(fBody);
    return index >= 0;
}

// Gives either a valid index or -1, so callers need only test the sign before they use Frames.
int TID3v2Tag::IndexOf(TFrameRef fFrame) const
{
    if (const int* index = std::get_if<int>(&fFrame.Target))
        return *index >= 0 && *index < FrameCount() ? *index : -1;
    return FrameExists(std::get<TFrameID>(fFrame.Target));
}

int TID3v2Tag::FindFrame(TFrameID fID, const std::function<bool(int)>& fMatches) const
{
    for (int index = 0; index < FrameCount(); ++index) {
        // The identifier is compared first, so fMatches is called only for frames of that kind, in
        // list order, until one is accepted.
        if (Frames[index].ID == fID && fMatches(index))
            return index;
    }
    return -1;
}

} // namespace quorlin
