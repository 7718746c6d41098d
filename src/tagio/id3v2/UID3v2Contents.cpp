// What the frames of a tag hold: texts, comments, pictures and ratings.
#include "foundation/UMyText.h"
#include "platform/desktop/UFileSystem.h"
#include "tagio/id3v2/UID3v2Strings.h"

namespace quorlin {

using namespace id3v2;

namespace {

bool EqualIgnoringCase(const QString& fFirst, const QString& fSecond)
{
    return fFirst.compare(fSecond, Qt::CaseInsensitive) == 0;
}

// Each call on the reader consumes its field, so the calls must keep the order of the body. The
// MIME type is decoded as Windows-1252 whatever the encoding of the description. Without fWithData
// the picture comes back complete except for its Data.
std::optional<TID3v2Picture> ReadPicture(const QByteArray& fBody, bool fWithData)
{
    if (fBody.isEmpty())
        return std::nullopt;
    TStringReader reader(fBody);
    TID3v2Picture picture;
    picture.MIMEType = DecodeWindows1252(reader.TakeTerminated());
    picture.PictureType = reader.Byte();
    picture.Description = reader.TakeString();
    if (fWithData)
        picture.Data = PictureBytes(reader.Rest());
    return picture;
}

} // namespace

// A text for which the reader reports a missing mark comes back empty instead of being decoded.
QString TID3v2Tag::GetUnicodeText(TFrameRef fFrame) const
{
    const QByteArray body = GetContent(fFrame);
    TStringReader reader(body);
    return reader.LacksMark() ? QString() : reader.TakeValues();
}

// Splits what GetUnicodeText returns, so a value that contains a line break itself comes back as
// two.
QStringList TID3v2Tag::GetUnicodeTextMultiple(TFrameRef fFrame) const
{
    return SplitToStrings(ToStoredLineBreaks(GetUnicodeText(fFrame)), CRLF, false, true);
}

bool TID3v2Tag::SetUnicodeText(TFrameRef fFrame, const QString& fText)
{
    return SetUnicodeTextMultiple(fFrame, {fText});
}

bool TID3v2Tag::SetUnicodeTextMultiple(TFrameRef fFrame, const QStringList& fValues)
{
    return SetTextMultiple(fFrame, fValues, Utf16EncodingByte);
}

// Keeps the encoding that the frame already has as long as it can express all the texts, and
// otherwise changes to UTF-16: a Latin-1 frame that is to take a Cyrillic title becomes UTF-16. It
// looks at the first byte of the present body, so it has to be asked before the frame is
// overwritten. An empty body has no such byte and counts as UTF-16.
char TID3v2Tag::EncodingFor(TFrameRef fFrame, const QStringList& fTexts) const
{
    const QByteArray body = GetContent(fFrame);
    const char encoding = body.isEmpty() ? Utf16EncodingByte : body.front();
    return EncodedStrings(encoding, fTexts) ? encoding : Utf16EncodingByte;
}

// The frame is written only after every value could be encoded; on failure it keeps its old body.
bool TID3v2Tag::SetTextMultiple(TFrameRef fFrame, const QStringList& fValues, char fEncoding)
{
    const auto strings = EncodedStrings(fEncoding, fValues);
    return strings && SetRawText(fFrame, fEncoding + *strings);
}

TID3v2Comment TID3v2Tag::GetUnicodeComment(TFrameRef fFrame) const
{
    const QByteArray body = GetContent(fFrame);
    TStringReader reader(body);
    TID3v2Comment comment;
    std::ranges::copy(reader.Take(comment.Language.size()), comment.Language.begin());
    comment.Description = reader.TakeString();
    // Description and text are encoded as two separate strings, so the reader is moved on to the
    // text's own mark before decoding it.
    reader.SkipToMark();
    comment.Text = reader.TakeString();
    return comment;
}

bool TID3v2Tag::SetUnicodeComment(TFrameRef fFrame, const TID3v2Comment& fComment)
{
    return SetComment(fFrame, fComment, Utf16EncodingByte);
}

// Both strings must be encodable before anything is written. Nothing is put between them here, so
// the separation that GetUnicodeComment needs has to come from EncodedStrings.
bool TID3v2Tag::SetComment(TFrameRef fFrame, const TID3v2Comment& fComment, char fEncoding)
{
    const auto description = EncodedStrings(fEncoding, {fComment.Description});
    const auto text = EncodedStrings(fEncoding, {fComment.Text});
    return description && text &&
           SetRawText(fFrame, fEncoding + QByteArray(fComment.Language.data(), fComment.Language.size()) +
                                  *description + *text);
}

// The language plays no part in the match: a German comment is found by the description of an
// English one. SetUnicodeCommentByDescription then replaces language, description and text
// together.
int TID3v2Tag::FindUnicodeCommentByDescription(const QString& fDescription) const
{
    return FindFrame(
        "COMM", [&](int fIndex) { return EqualIgnoringCase(GetUnicodeComment(fIndex).Description, fDescription); });
}

void TID3v2Tag::SetUnicodeCommentByDescription(const TID3v2Comment& fComment)
{
    SetUnicodeComment(FoundOrAdded(FindUnicodeCommentByDescription(fComment.Description), "COMM"), fComment);
}

TID3v2UserText TID3v2Tag::GetUnicodeUserDefinedTextInformation(TFrameRef fFrame) const
{
    const QByteArray body = GetContent(fFrame);
    TStringReader reader(body);
    const QString description = reader.TakeString();
    reader.SkipToMark();
    // From here on the values are read as Latin-1, while the description above was still read as
    // Windows-1252. A byte 0x80 is thus the euro sign in the description but the control character
    // U+0080 in a value. The switch must stay behind TakeString.
    if (reader.Encoding == TEncoding::Windows1252)
        reader.Encoding = TEncoding::Latin1;
    return {description, reader.TakeValues()};
}

// Stops after the description, so the searches below need not decode the values of every frame
// they pass.
QString TID3v2Tag::GetUserDefinedTextDescription(TFrameRef fFrame) const
{
    const QByteArray body = GetContent(fFrame);
    return TStringReader(body).TakeString();
}

bool TID3v2Tag::SetUnicodeUserDefinedTextInformation(TFrameRef fFrame, const QString& fDescription,
                                                     const QString& fValue)
{
    return SetUnicodeUserDefinedTextInformationMultiple(fFrame, fDescription, {fValue});
}

bool TID3v2Tag::SetUnicodeUserDefinedTextInformationMultiple(TFrameRef fFrame, const QString& fDescription,
                                                             const QStringList& fValues)
{
    return SetUserDefinedTextMultiple(fFrame, fDescription, fValues, Utf16EncodingByte);
}

// The body is the encoding byte, the description and then the values, all in one encoding. If
// either part cannot be expressed in it, the frame stays as it is.
bool TID3v2Tag::SetUserDefinedTextMultiple(TFrameRef fFrame, const QString& fDescription, const QStringList& fValues,
                                           char fEncoding)
{
    const auto description = EncodedStrings(fEncoding, {fDescription});
    const auto values = EncodedStrings(fEncoding, fValues);
    return description && values && SetRawText(fFrame, fEncoding + *description + *values);
}

int TID3v2Tag::FindTXXXByDescription(const QString& fDescription) const
{
    return FindFrame(
        "TXXX", [&](int fIndex) { return EqualIgnoringCase(GetUserDefinedTextDescription(fIndex), fDescription); });
}

// Unlike FindTXXXByDescription, this compares case too: "Mood" does not find "MOOD". It suits any
// frame whose body starts with an encoding byte and a description.
int TID3v2Tag::FindCustomFrame(TFrameID fID, const QString& fDescription) const
{
    return FindFrame(fID, [&](int fIndex) { return GetUserDefinedTextDescription(fIndex) == fDescription; });
}

void TID3v2Tag::SetUnicodeTXXXByDescription(const QString& fDescription, const QString& fValue)
{
    SetUnicodeTXXXByDescriptionMultiple(fDescription, {fValue});
}

// A frame found under another spelling takes on the spelling given here, because the whole body is
// written anew.
void TID3v2Tag::SetUnicodeTXXXByDescriptionMultiple(const QString& fDescription, const QStringList& fValues)
{
    const int index = FoundOrAdded(FindTXXXByDescription(fDescription), "TXXX");
    SetUnicodeUserDefinedTextInformationMultiple(index, fDescription, fValues);
}

// When oLacksPictureData is set, the other fields are still filled in and only Data stays empty.
std::optional<TID3v2Picture> TID3v2Tag::GetUnicodeCoverPictureStream(TFrameRef fFrame) const
{
    return ReadPicture(GetContent(fFrame), !oLacksPictureData);
}

std::optional<TID3v2Picture> TID3v2Tag::GetUnicodeCoverPictureInfo(TFrameRef fFrame) const
{
    return ReadPicture(GetContent(fFrame), false);
}

bool TID3v2Tag::SetUnicodeCoverPictureFromStream(TFrameRef fFrame, const TID3v2Picture& fPicture)
{
    return SetRawText(fFrame, PictureBody(fPicture));
}

// The picture is taken by value because its Data is replaced by the file's bytes; the other fields
// are stored as the caller gave them. An unreadable file leaves the frame untouched.
bool TID3v2Tag::SetUnicodeCoverPictureFromFile(TFrameRef fFrame, TID3v2Picture fPicture, const QString& fFileName)
{
    const auto bytes = ReadWholeFile(fFileName);
    if (!bytes)
        return false;
    fPicture.Data = *bytes;
    return SetUnicodeCoverPictureFromStream(fFrame, fPicture);
}

std::optional<TID3v2Popularimeter> TID3v2Tag::GetPopularimeter(TFrameRef fFrame) const
{
    const QByteArray body = GetContent(fFrame);
    if (body.isEmpty())
        return std::nullopt;
    TByteReader reader(body);
    return TID3v2Popularimeter{.Email = DecodeWindows1252(reader.TakeTerminated()),
                               .Rating = reader.Byte(),
                               .PlayCounter = static_cast<quint32>(reader.BigEndian(4))};
}

bool TID3v2Tag::SetPopularimeter(TFrameRef fFrame, const TID3v2Popularimeter& fValue)
{
    // A count of 0 is stored by leaving the field out, any other in four bytes: 258 becomes 00 00
    // 01 02.
    const QByteArray counter = fValue.PlayCounter == 0 ? QByteArray() : ToBigEndian(fValue.PlayCounter, 4);
    return SetRawText(fFrame, SingleByteString(fValue.Email) + static_cast<char>(fValue.Rating) + counter);
}

// The address must match exactly, including case. A frame with an empty body never matches, not
// even when an empty address is looked for.
int TID3v2Tag::FindPopularimeter(const QString& fEmail) const
{
    return FindFrame("POPM", [&](int fIndex) {
        const auto popularimeter = GetPopularimeter(fIndex);
        return popularimeter && popularimeter->Email == fEmail;
    });
}

// Rating and play counter are both replaced, so a caller who changes only one must pass the old
// value of the other.
void TID3v2Tag::SetPopularimeterByEmail(const TID3v2Popularimeter& fValue)
{
    SetPopularimeter(FoundOrAdded(FindPopularimeter(fValue.Email), "POPM"), fValue);
}

} // namespace quorlin
