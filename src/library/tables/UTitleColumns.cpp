/*
 * Names the column, and for a lookup kind the table, where each tag is kept, and turns texts and
 * moments into the form that the library stores. Both name lookups index one array by the tag's
 * number.
 */
#include "library/tables/UTitleColumns.h"

#include "foundation/UMyDates.h"
#include "library/database/UGenSQL.h"

#include <cmath>

namespace quorlin {

namespace {

constexpr double MillisecondsPerDay = 86'400'000;

struct TFieldPlace
{
    const char* Column;
    const char* LookupTable = "";
};

// In the order of TEnumTags
constexpr std::array<TFieldPlace, TagCount> FieldPlaces{{
    {"TRACKNUMBER"},
    {"FYEAR"},
    {"TITLE"},
    {"ARTIST", "ARTISTS"},
    {"ALBUM", "ALBUMS"},
    {"ALBUMARTIST", "ALBUMARTISTS"},
    {"ISRC"},
    {"GENRE", "GENRES"},
    {"COMMENT"},
    {"COMPOSER", "COMPOSERS"},
    {"COMPOSITION", "COMPOSITIONS"},
    {"INSTRUMENTS", "INSTRUMENTS"},
    {"PERIOD", "PERIODS"},
    {"RATING"},
    {"GROUPING", "GROUPINGS"},
    {"TRACKCOUNT"},
    {"CDNUMBER"},
    {"CDCOUNT"},
    {"PICTUREFILENAME"},
    {"PUBLISHER"},
    {"TECH", "TECHS"},
    {"CUST1", "CUSTS1"},
    {"CUST2", "CUSTS2"},
    {"CUST3", "CUSTS3"},
    {"CUST4"},
    {"CUST5"},
    {"CUST6"},
}};

} // namespace

QString TitleColumn(TEnumTags fTag)
{
    return QString::fromLatin1(FieldPlaces[fTag].Column);
}

QString LookupTableName(TEnumTags fTag)
{
    return QString::fromLatin1(FieldPlaces[fTag].LookupTable);
}

QString StoredText(int fSize, const QString& fText)
{
    // Firebird takes texts that differ only in blanks at their end for equal, so none may have any.
    const QString text = fText.isValidUtf16() ? fText : QString::fromUtf8(fText.toUtf8());
    // The second trim is for a cut that ends on a blank: "Abba Gold" at size 5 becomes "Abba ",
    // then "Abba".
    return TruncateText(fSize, text.trimmed()).trimmed();
}

double ToDateNumber(const QDateTime& fMoment)
{
    return fMoment.isValid() ? double(DurationOrigin().msecsTo(fMoment)) / MillisecondsPerDay : 0;
}

QDateTime FromDateNumber(double fNumber)
{
    // Rounded, because the product may fall just short of a whole millisecond. 1.5 gives
    // 129,600,000 ms, which is noon on 31 December 1899.
    return fNumber == 0 ? QDateTime() : DurationOrigin().addMSecs(std::llround(fNumber * MillisecondsPerDay));
}

} // namespace quorlin
