/*
 * Asks Amazon's product service for albums and turns its XML answers into records. Search and
 * Lookup pass their parameters and a matching parser to Ask, which signs and fetches the request
 * and runs the parser only on an answer that calls the request valid. Parameter values must be
 * percent-encoded before they reach SignedURL, which joins them as they are. The search parser
 * fills FoundCDs, the lookup parser CDx.
 */
#include "albums/UAmazonSearchClass.h"

#include "foundation/UMyNumbers.h"
#include "foundation/UMyText.h"
#include "foundation/UMyXMLClass.h"

#include <QMessageAuthenticationCode>
#include <QUrl>

namespace quorlin {

namespace {

const QString RequestPath = QStringLiteral("/onca/xml");
const QString ItemPath = QStringLiteral("Items//Item//");
const QString AttributesPath = ItemPath + "ItemAttributes//";
constexpr qsizetype MaxKeyBytes = 255;

bool IsNamed(pugi::xml_node fElement, const char* fName)
{
    return qstricmp(fElement.name(), fName) == 0;
}

QString YearOf(const QString& fDate)
{
    // The leading four characters of a date that starts with its year; anything shorter than four
    // gives an empty text.
    return fDate.size() > 3 ? fDate.left(4) : QString();
}

void ReadAttributes(pugi::xml_node fAttributes, TCDRecord& fRecord)
{
    // Each match overwrites the one before, so of several artists and creators the last in the
    // document stays.
    for (const pugi::xml_node attribute : fAttributes) {
        if (IsNamed(attribute, "Manufacturer"))
            fRecord.Publisher = TXMLIO::ElementText(attribute);
        else if (IsNamed(attribute, "Title"))
            fRecord.Album = TXMLIO::ElementText(attribute);
        else if (IsNamed(attribute, "Artist") || IsNamed(attribute, "Creator"))
            fRecord.Artist = TXMLIO::ElementText(attribute);
    }
}

TCDRecord ReadItem(pugi::xml_node fItem)
{
    TCDRecord record;
    for (const pugi::xml_node child : fItem) {
        if (IsNamed(child, "ASIN"))
            record.ASIN = TXMLIO::ElementText(child);
        else if (IsNamed(child, "DetailPageURL"))
            record.DetailURL = TXMLIO::ElementText(child);
        else if (IsNamed(child, "ItemAttributes"))
            ReadAttributes(child, record);
    }
    return record;
}

QList<TTrackRecord> ReadTracks(const TXMLIO& fAnswer, const QString& fComments)
{
    QList<TTrackRecord> tracks;
    // Discs are numbered by their position in the answer, starting at 1.
    for (int number = 0; const pugi::xml_node disc : fAnswer.SelectNodes(ItemPath + "Tracks//Disc")) {
        ++number;
        for (const pugi::xml_node element : disc) {
            // Text and comments between the track elements are nodes too and would otherwise
            // become empty tracks.
            if (element.type() != pugi::node_element)
                continue;
            TTrackRecord track{.DiscNumber = IntToTwoDigits(number),
                               .TrackNumber = PadTwoDigits(QString::fromUtf8(element.attribute("Number").value())),
                               .Comments = fComments};
            track.SetTitleAndComposition(TXMLIO::ElementText(element));
            tracks.append(track);
        }
    }
    return tracks;
}

} // namespace

QString TAmazonSearch::SignedURL(TParameters fParameters) const
{
    fParameters["AWSAccessKeyId"] = EncodeQueryValue(SecretSetting("amazon//accesskey").trimmed());
    fParameters["AssociateTag"] = EncodeQueryValue(Setting("amazon//associatetag"));
    fParameters["Service"] = "AWSECommerceService";
    // Adds the milliseconds that Qt's ISO format leaves out: 12:30:05Z becomes 12:30:05.000Z,
    // whose colons are then escaped.
    fParameters["Timestamp"] =
        EncodeQueryValue(QDateTime::currentDateTimeUtc().toString(Qt::ISODate).replace("Z", ".000Z"));
    fParameters["Version"] = "2009-03-31";
    QStringList pairs;
    for (const auto [name, value] : fParameters.asKeyValueRange())
        pairs.append(name + '=' + value);

    const QString host = Setting("amazon//host");
    // The same text is signed and sent. A change to its order or escaping between the two would
    // make the signature wrong.
    const QString query = pairs.join('&');
    // Cut after the conversion to UTF-8, so the limit counts bytes and not characters.
    const QByteArray key = SecretSetting("amazon//secretkey").trimmed().toUtf8().left(MaxKeyBytes);
    // Four lines are signed: the method, the host, the path and the query, with no line break at
    // the end.
    const QByteArray toBeSigned = QStringList{"GET", host, RequestPath, query}.join('\n').toUtf8();
    const QByteArray signature = QMessageAuthenticationCode::hash(toBeSigned, key, QCryptographicHash::Sha256);
    // Base64 may contain "+" and "=", which have a meaning in a query and become "%2B" and "%3D";
    // the slash is left as it is.
    return "http://" + host + RequestPath + '?' + query + "&Signature=" + signature.toBase64().toPercentEncoding("/");
}

int TAmazonSearch::Ask(const TParameters& fParameters, TParser fParser)
{
    const THttpResponse response = Fetch({SignedURL(fParameters)});
    // Also covers a cancelled and an oversized answer, for which Load puts srCancelled or
    // srBadFormat in place of this result.
    if (!response.Ok())
        return srFetchFailed;
    TXMLIO answer;
    if (!LoadXMLAnswer(answer, response.Body))
        return srBadFormat;
    // An answer that was not XML has left the document empty, so it cannot say "True" and ends as
    // srNotValid.
    const bool isValid = answer.CoreGetValue("Items//Request//IsValid").compare("True", Qt::CaseInsensitive) == 0;
    return isValid ? (this->*fParser)(answer) : srNotValid;
}

int TAmazonSearch::Search()
{
    // The key words are already joined by "+", which the escaping makes "%2B" and the replacement
    // a blank: "Bach+Suite" is sent as "Bach%20Suite".
    return Ask({{"Keywords", QUrl::toPercentEncoding(KeyWords(), "*@$!'()").replace("%2B", "%20")},
                {"Operation", "ItemSearch"},
                {"SearchIndex", oIsClassical ? "Classical" : "Music"}},
               &TAmazonSearch::ParseSearchResult);
}

int TAmazonSearch::Lookup()
{
    return Ask({{"ItemId", EncodeQueryValue(ItemId)}, {"Operation", "ItemLookup"}, {"ResponseGroup", "Large"}},
               &TAmazonSearch::ParseLookupResult);
}

int TAmazonSearch::ParseSearchResult(const TXMLIO& fAnswer)
{
    // Returns before the list is cleared, so the albums of an earlier search stay in it.
    if (fAnswer.CoreGetValue("Items//TotalResults") == "0")
        return srNotFound;
    FoundCDs.clear();
    for (const pugi::xml_node item : fAnswer.SelectNodes("Items//Item"))
        FoundCDs.append(ReadItem(item));
    return srSuccess;
}

int TAmazonSearch::ParseLookupResult(const TXMLIO& fAnswer)
{
    // Emptied before the checks, so a lookup that finds nothing leaves no old album behind, and
    // because the artists and creators below are appended.
    CDx = {};
    if (fAnswer.CoreGetValue("Items//Request//Errors//Error//Code") == "AWS.InvalidParameterValue")
        return srBadId;
    if (!fAnswer.NodeExist("Items//Item"))
        return srNotFound;

    CDx.CoverSmall = fAnswer.CoreGetValue(ItemPath + "SmallImage//URL");
    CDx.CoverMedium = fAnswer.CoreGetValue(ItemPath + "MediumImage//URL");
    CDx.CoverLarge = fAnswer.CoreGetValue(ItemPath + "LargeImage//URL");
    CDx.ASIN = fAnswer.CoreGetValue(ItemPath + "ASIN");
    CDx.DetailURL = fAnswer.CoreGetValue(ItemPath + "DetailPageURL");
    CDx.Publisher = fAnswer.CoreGetValue(AttributesPath + "Label");
    CDx.OriginalYear = YearOf(fAnswer.CoreGetValue(AttributesPath + "OriginalReleaseDate"));
    CDx.ReleaseYear = YearOf(fAnswer.CoreGetValue(AttributesPath + "ReleaseDate"));
    CDx.Album = fAnswer.CoreGetValue(AttributesPath + "Title");
    // A cover ends up in the tags, where a path would name one of the user's own files.
    for (QString* cover : {&CDx.CoverSmall, &CDx.CoverMedium, &CDx.CoverLarge}) {
        if (!IsWebAddress(*cover))
            cover->clear();
    }
    // Every artist ends with a line break, the last one too.
    for (const QString& artist : fAnswer.CoreGetValues(AttributesPath + "Artist"))
        CDx.Artist += artist + CRLF;
    // The creator's first attribute, whatever its name, goes before the equals sign, as in
    // "Conductor=Name".
    for (const pugi::xml_node creator : fAnswer.SelectNodes(AttributesPath + "Creator"))
        CDx.Creators.append(QString::fromUtf8(creator.first_attribute().value()).trimmed() + '=' +
                            TXMLIO::ElementText(creator).trimmed());
    // Comes after the creators are complete, because their joined list becomes the comment of
    // every track.
    CDx.TrackList = ReadTracks(fAnswer, CDx.Creators.join(';'));
    return srSuccess;
}

} // namespace quorlin
