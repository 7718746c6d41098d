#include "platform/tags/UContainerFormats.h"

#include <QRegularExpression>
#include <QtEndian>

#include <taglib/id3v1genres.h>
#include <taglib/mp4file.h>

namespace quorlin {

namespace {

namespace MP4 = TagLib::MP4;

constexpr qint64 AtomHeaderSize = 8;
/// An item's header, and the header, type and locale of its "data" atom.
constexpr qint64 TextItemOverhead = 24;
constexpr char Placeholder[] = "~~~~";
constexpr char CoverKey[] = "covr";

constexpr std::pair<MP4::CoverArt::Format, const char*> PictureFormats[] = {{MP4::CoverArt::JPEG, "image/jpeg"},
                                                                            {MP4::CoverArt::PNG, "image/png"},
                                                                            {MP4::CoverArt::BMP, "image/bmp"},
                                                                            {MP4::CoverArt::GIF, "image/gif"}};

struct TAtom
{
    QByteArray Code;
    qint64 Start = 0;
    qint64 Body = 0;
    qint64 End = 0;
};

/// An "ilst" may run past the end of its "meta", as some writers leave it, up to the end of the atom that holds both.
QList<TAtom> ChildrenOf(TCheckedStream& fStream, const TAtom& fParent, qint64 fItemListEnd = 0)
{
    qint64 position = fParent.Body;
    // "meta" has a version and flags in front of its children, except in QuickTime's flavour of the format.
    if (fParent.Code == "meta" && fStream.ReadAt(position, 4) == QByteArray(4, 0))
        position += 4;

    QList<TAtom> atoms;
    while (fParent.End - position >= AtomHeaderSize) {
        const QByteArray header = fStream.ReadAt(position, 16).leftJustified(16, 0);
        const qint64 shortSize = qFromBigEndian<quint32>(header.constData());
        const qint64 size = shortSize == 1 ? qFromBigEndian<qint64>(header.constData() + 8) : shortSize;
        const bool overruns = size > fParent.End - position;
        if (size < AtomHeaderSize || (overruns && (header.mid(4, 4) != "ilst" || size > fItemListEnd - position)))
            break;
        atoms.append({header.mid(4, 4), position, position + (shortSize == 1 ? 16 : 8), position + size});
        position += size;
    }
    return atoms;
}

QList<TAtom> ItemAtoms(TCheckedStream& fStream)
{
    QList<TAtom> atoms = ChildrenOf(fStream, {.End = fStream.length()});
    qint64 grandparentEnd = 0;
    for (const char* code : {"moov", "udta", "meta", "ilst"}) {
        const auto parent = std::ranges::find(atoms, QByteArray(code), &TAtom::Code);
        if (parent == atoms.end())
            return {};
        const TAtom found = *parent;
        atoms = ChildrenOf(fStream, found, found.Code == "meta" ? grandparentEnd : 0);
        grandparentEnd = found.End;
    }
    return atoms;
}

QByteArray UnchangedItems(TCheckedStream& fStream, const TContainerChanges& fChanges)
{
    QByteArrayList replaced;
    for (const TTagItem& item : fChanges.Items)
        replaced.append(item.Key.toLatin1());
    if (replaced.contains("\251gen"))
        replaced.append("gnre"); // the same genre as a number
    if (fChanges.Pictures)
        replaced.append(CoverKey);

    QByteArray bytes;
    for (const TAtom& atom : ItemAtoms(fStream)) {
        if (!replaced.contains(atom.Code))
            bytes += fStream.ReadAt(atom.Start, atom.End - atom.Start);
    }
    return bytes;
}

constexpr char GenreKey[] = "\251gen";

/// iTunes' genre by number, "gnre": ID3v1's number plus one. TagLib reads it as the genre's name and writes only the
/// name, so a genre that was stored so, and is still one of ID3v1's, gets its atom by hand. None for any other.
QByteArray GenreNumberAtom(const TContainerChanges& fChanges)
{
    const auto genre = std::ranges::find(fChanges.Items, QString::fromLatin1(GenreKey), &TTagItem::Key);
    if (genre == fChanges.Items.end() || !genre->AsNumbers || genre->Values.size() != 1)
        return {};
    const int index = TagLib::ID3v1::genreIndex(ToTagLib(genre->Values.first()));
    if (index < 0 || index >= 255)
        return {};
    QByteArray atom(26, 0);
    qToBigEndian<quint32>(26, atom.data());
    atom.replace(4, 4, "gnre");
    qToBigEndian<quint32>(18, atom.data() + 8);
    atom.replace(12, 4, "data");
    qToBigEndian<quint16>(index + 1, atom.data() + 24);
    return atom;
}

bool IsPairKey(const QString& fKey)
{
    return fKey == u"trkn" || fKey == u"disk";
}

MP4::Item::IntPair ParsePair(const QString& fText)
{
    static const QRegularExpression digits(R"(\d+)");
    const auto number = [&](int fSection) {
        return int(digits.match(fText.section('/', fSection, fSection)).captured().toUShort());
    };
    return {number(0), number(1)};
}

QStringList PairValues(MP4::Item::IntPair fPair)
{
    if (fPair.second > 0)
        return {QString("%1/%2").arg(fPair.first).arg(fPair.second)};
    return fPair.first > 0 ? QStringList(QString::number(fPair.first)) : QStringList();
}

QStringList ValuesOf(const QString& fKey, const MP4::Item& fItem)
{
    if (IsPairKey(fKey))
        return PairValues(fItem.toIntPair());
    if (fKey == u"cpil")
        return {QString::number(fItem.toBool())};
    if (fKey == u"tmpo" || (fKey == u"rate" && fItem.toStringList().isEmpty()))
        return {QString::number(fItem.toInt())};
    return ToQt(fItem.toStringList());
}

MP4::Item ItemOf(const TTagItem& fItem)
{
    if (!IsPairKey(fItem.Key))
        return ToTagLib(fItem.Values);
    const auto [number, count] = ParsePair(fItem.Values.first());
    return {number, count};
}

TTagPicture PictureOf(const MP4::CoverArt& fCover)
{
    const auto known = std::ranges::find_if(PictureFormats, [&](auto fOne) { return fOne.first == fCover.format(); });
    return {ToQt(fCover.data()), known == std::end(PictureFormats) ? "" : known->second};
}

MP4::CoverArt CoverOf(const TTagPicture& fPicture)
{
    const auto known = std::ranges::find_if(PictureFormats, [&](auto fOne) { return fPicture.Mime == fOne.second; });
    return {known == std::end(PictureFormats) ? MP4::CoverArt::Unknown : known->first, ToTagLib(fPicture.Bytes)};
}

class TMp4Format : public TContainerFormat
{
    std::optional<TContainerContent> Read(TCheckedStream& fStream) const override
    {
        const MP4::File file(&fStream);
        if (!file.isValid() || !file.tag() || !file.audioProperties())
            return std::nullopt;
        TContainerContent content{CommonProperties(TAudioContent::Mp4, file.audioProperties())};
        content.Properties.Content = TAudioContent::Mp4;
        content.Properties.BitDepth = file.audioProperties()->bitsPerSample();
        constexpr const char* codecs[] = {"", "AAC", "ALAC"};
        content.Properties.Version = codecs[file.audioProperties()->codec()];

        // A genre that the file stores by its number is marked so, to be written back so.
        const QList<TAtom> atoms = ItemAtoms(fStream);
        const auto holds = [&](const char* fCode) {
            return std::ranges::find(atoms, QByteArray(fCode), &TAtom::Code) != atoms.end();
        };
        const bool genreAsNumber = holds("gnre") && !holds(GenreKey);
        for (const auto& [key, item] : file.tag()->itemMap()) {
            for (const MP4::CoverArt& cover : item.toCoverArtList())
                content.Pictures.append(PictureOf(cover));
            if (const QStringList values = ValuesOf(ToQt(key), item); !values.isEmpty())
                content.Items.append({ToQt(key), values, genreAsNumber && key == GenreKey});
        }
        return content;
    }

    /// TagLib would drop the items that it does not understand. So it is given only the changed ones, and one text as
    /// long as all the others together, which is then overwritten with their original bytes.
    bool Write(TCheckedStream& fStream, const TContainerChanges& fChanges) const override
    {
        // An "ilst" that runs past the end of its "meta" is out of the walker's reach, though TagLib reads it. Its
        // items must not be lost for that: TagLib writes them itself, and the container checks that none has changed.
        if (const qsizetype reached = ItemAtoms(fStream).size(); reached < ItemCount(fStream))
            return SaveItems(fStream, fChanges, 0, TItemsKept::ByTagLib);

        QByteArray unchanged = UnchangedItems(fStream, fChanges);
        TContainerChanges changes = fChanges;
        if (const QByteArray genre = GenreNumberAtom(fChanges); !genre.isEmpty()) {
            unchanged += genre;
            std::ranges::find(changes.Items, QString::fromLatin1(GenreKey), &TTagItem::Key)->Values.clear();
        }
        if (unchanged.size() <= TextItemOverhead)
            unchanged.clear(); // too short to hold a value
        if (!SaveItems(fStream, changes, unchanged.size()))
            return false;
        if (unchanged.isEmpty())
            return true;

        const QList<TAtom> atoms = ItemAtoms(fStream);
        const auto room = std::ranges::find(atoms, QByteArray(Placeholder), &TAtom::Code);
        if (room == atoms.end() || room->End - room->Start != unchanged.size())
            return false;
        fStream.WriteAt(room->Start, unchanged);
        return true;
    }

    enum class TItemsKept { InPlaceholder, ByTagLib };

    static qsizetype ItemCount(TCheckedStream& fStream)
    {
        const MP4::File file(&fStream, false);
        return file.isValid() && file.tag() ? static_cast<qsizetype>(file.tag()->itemMap().size()) : 0;
    }

    static bool SaveItems(TCheckedStream& fStream, const TContainerChanges& fChanges, qint64 fRoom,
                          TItemsKept fKept = TItemsKept::InPlaceholder)
    {
        MP4::File file(&fStream, false);
        if (!file.isValid() || !file.tag())
            return false;
        MP4::Tag& tag = *file.tag();
        while (fKept == TItemsKept::InPlaceholder && !tag.itemMap().isEmpty())
            tag.removeItem(TagLib::String(tag.itemMap().begin()->first));

        for (const TTagItem& item : fChanges.Items) {
            if (item.Values.isEmpty())
                tag.removeItem(ToTagLib(item.Key));
            else
                tag.setItem(ToTagLib(item.Key), ItemOf(item));
        }
        MP4::CoverArtList covers;
        for (const TTagPicture& picture : fChanges.Pictures.value_or(QList<TTagPicture>()))
            covers.append(CoverOf(picture));
        if (!covers.isEmpty())
            tag.setItem(CoverKey, covers);
        else if (fChanges.Pictures)
            tag.removeItem(CoverKey);
        if (fRoom > 0)
            tag.setItem(Placeholder, TagLib::StringList(std::string(fRoom - TextItemOverhead, ' ')));
        return file.save();
    }

    QStringList Normalized(const QString& fKey, const QStringList& fValues) const override
    {
        return IsPairKey(fKey) ? PairValues(ParsePair(fValues.value(0))) : fValues;
    }
};

} // namespace

const TContainerFormat& Mp4Format()
{
    static const TMp4Format format;
    return format;
}

} // namespace quorlin
