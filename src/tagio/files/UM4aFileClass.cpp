/*
 * Reads and writes the fields of a tag made of named atoms. A field before ettech has an atom of
 * its own in Atoms, while ettech and the custom fields share BufferAtom, as one text joined by
 * BufferSeparator. ReadFields and WriteFields handle that shared text and the disc count here and
 * leave the other fields to TContainerFile.
 */
#include "tagio/files/UM4aFileClass.h"

#include "foundation/UMyNumbers.h"
#include "foundation/UMyText.h"

namespace quorlin {

namespace {

constexpr TSetEnumTags BufferTags = CustomTags | TSetEnumTags{ettech};
const QString BufferAtom = QStringLiteral("©dir");
const QString BufferSeparator = QStringLiteral("||");

/// For the fields before ettech.
const QString Atoms[ettech] = {"trkn", "©day", "©nam", "©ART", "©alb", "aART", "©inf", "©gen", "©cmt", "©wrt",
                               "©des", "©url", "©cpy", "rate", "©grp", "trkn", "disk", " dsk", "©wrn", "©prd"};

constexpr std::pair<const char*, const char*> ListedAtoms[] = {
    {"TRACKNUMBER", "trkn"},    {"DISCNUMBER", "disk"},  {"ALBUM", "©alb"},          {"ARTIST", "©ART"},
    {"GENRE", "©gen"},          {"AUTHOR", "©aut"},      {"ALBUMARTIST", "aART"},    {"BEATSPERMINUTE", "tmpo"},
    {"CATEGORY", "catg"},       {"CDSETNUMBER", " dsk"}, {"COMMENT", "©cmt"},        {"COMPOSER", "©wrt"},
    {"COMPILATION", "cpil"},    {"DAY", "©day"},         {"COPYRIGHT", "©cpy"},      {"CREATEDATE", "©day"},
    {"DESCRIPTION", "©des"},    {"INFORMATION", "©inf"}, {"DIRECTOR", "©dir"},       {"DISCLAIMER", "©dis"},
    {"ENCODER", "©too"},        {"GROUPING", "©grp"},    {"KEYWORD", "keyw"},        {"LYRICS", "©lyr"},
    {"TITLE", "©nam"},          {"NETURL", "©url"},      {"ORIGINALARTIST", "©ope"}, {"ORIGINALFORMAT", "©fmt"},
    {"ORIGINALSOURCE", "©src"}, {"PERFORMER", "©prf"},   {"PRODUCER", "©prd"},       {"WARNING", "©wrn"},
    {"RATING", "rate"}};

/// A value must not shift those behind it by holding the separator, or by ending in half of it.
QString WithoutSeparator(QString fValue)
{
    // One pass is not enough: "a|||" becomes "a| ||", which holds the separator again, then "a| |
    // |", and the return adds a space at its end.
    while (fValue.contains(BufferSeparator))
        fValue.replace(BufferSeparator, "| |");
    return fValue.endsWith('|') ? fValue + ' ' : fValue;
}

} // namespace

QString TM4aFile::KeyName(TEnumTags fTag) const
{
    // Atoms ends before ettech, so a buffered field must not index it.
    return BufferTags.Contains(fTag) ? QString() : Atoms[fTag];
}

/// Some programs store "3660000000 seconds after 1904".
QString TM4aFile::YearOf(const QString& fDate) const
{
    const QStringList words = SplitToList(fDate, " ");
    if (words.size() != 4)
        return words.size() == 1 ? fDate : QString();
    // The example above gives 2019. Its count fits an unsigned 32-bit number but not a signed one.
    const QDate origin(StrToIntOrDefault(words[3], 1900), 1, 1);
    return QString::number(origin.startOfDay(Qt::UTC).addSecs(words[0].toUInt()).date().year());
}

QStringList TM4aFile::GetQrlnBuffer() const
{
    QStringList values = SplitToStrings(Text(BufferAtom), BufferSeparator, true, true);
    // A short or absent buffer is filled up with empty values and a longer one is cut, so that tag
    // - ettech is a valid index for each buffered field. This needs BufferTags to be an unbroken
    // run from ettech.
    values.resize(BufferTags.Count());
    return values;
}

void TM4aFile::SetQrlnBuffer(const TAudioDataWrite& fRecord)
{
    QStringList values = GetQrlnBuffer();
    for (const TEnumTags tag : BufferTags)
        values[tag - ettech] = WithoutSeparator(fRecord.IsModified(tag) ? fRecord[tag] : values[tag - ettech]);
    // When all values are empty the atom gets an empty text, not a row of bare separators.
    SetText(BufferAtom, values.join(QString()).isEmpty() ? QString() : values.join(BufferSeparator));
}

TAudioDataRead TM4aFile::ReadFields() const
{
    TAudioDataRead record = TContainerFile::ReadFields();
    // Must follow the base class's reading, whose record it completes.
    std::ranges::copy(GetQrlnBuffer(), record.TagValues.begin() + ettech);
    // A count that only the pair holds is given back there alone: the atom of its own was never the file's.
    if (Text(Atoms[etCDCount]).isEmpty() && !WithoutZero(record[etCDCount]).isEmpty())
        record.StoredForms.insert(etCDCount, record[etCDCount].toUtf8());
    return record;
}

bool TM4aFile::WriteFields(const TAudioDataWrite& fRecord)
{
    if (fRecord.ToModify.Intersects(BufferTags))
        SetQrlnBuffer(fRecord);
    // Other players know the disc count only from the pair.
    if (const QString& pair = Atoms[etCDNumber]; fRecord.IsModified(etCDCount))
        SetText(pair, MergeNumberPair(Text(pair), fRecord, etCDNumber, etCDCount));

    TAudioDataWrite others = fRecord;
    others.ToModify = fRecord.ToModify - BufferTags;
    // With a stored form of "2", writing "2" updates the pair and leaves the count's own atom
    // empty; writing "3" goes on to the base class as well.
    if (fRecord.IsModified(etCDCount) && StoredFormOf(fRecord, etCDCount) == fRecord[etCDCount].toUtf8()) {
        SetText(Atoms[etCDCount], QString());
        others.ToModify.Exclude(etCDCount);
    }
    return TContainerFile::WriteFields(others);
}

QList<TRawTag> TM4aFile::RawTags() const
{
    QList<TRawTag> tags;
    for (const auto& [name, code] : ListedAtoms) {
        const QString atom = code;
        const bool isUnmarked = atom == Atoms[etTrackNumber] || atom == Atoms[etGenre];
        // The name shows the atom trimmed, as in "CDSETNUMBER (dsk)", but the lookup needs its
        // leading space. Atoms without a value are listed too.
        tags.append({isUnmarked ? name : name + (" (" + atom.trimmed() + ')'), Values(atom).join(LineSeparator())});
    }
    return tags;
}

} // namespace quorlin
