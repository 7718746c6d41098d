/*
 * The frame around every search and lookup of an album source. Load checks the settings, starts
 * the deadline, runs the derived class's Search or Lookup and then checks what it kept against the
 * bounds. The derived class reaches the network through Fetch and reads answers through
 * LoadXMLAnswer or AnswerLines. These are const and note a cancellation, a timeout or a malformed
 * answer in mutable flags, from which Load settles the final result and Err chooses its message.
 */
#include "albums/UAbstractSearchClass.h"

#include "foundation/UDMTrans.h"
#include "foundation/UMyText.h"
#include "foundation/UMyXMLClass.h"
#include "foundation/UQuorlinUtils.h"

#include <QUrl>

namespace quorlin {

void TAbstractSearch::SetKeyWords(const QString& fText)
{
    // Each mark becomes a blank first, so words that only a mark separated stay apart, and
    // simplified then merges the blanks: "Bach, Suite (Cello)" gives "Bach+Suite+Cello".
    oKeyWords = RegexReplace(R"([\[\]~&(),/"])", fText, " ").simplified().replace(' ', '+');
}

QString TAbstractSearch::Err() const
{
    switch (oErrCode) {
    case srSuccess:
    case srCancelled:
        return {};
    case srNotSetUp:
        return MissingServiceSetting(MissingSetting());
    case srNotValid:
        return tr("The request is not valid");
    case srNotFound:
        return tr("Sorry! Cannot find the item");
    case srFetchFailed:
        return oTimedOut ? tr("The service took too long to answer, and was given up. Try again later.")
                         : tr("Problem with the internet connection");
    case srBadId:
        return tr("CD Id not valid");
    case srBadFormat:
        return tr("Bad format: the answer of the service could not be read");
    default:
        // A status that a source passed on from its server ends up here and is shown as a number.
        return TDMTrans::strgsError() + ' ' + QString::number(oErrCode);
    }
}

void TAbstractSearch::SendTracks(const QString& fCDnumber, TSetEnumTags fTagSet) const
{
    if (CB_ReceiveTracksInfo)
        CB_ReceiveTracksInfo(TracksToSend(fCDnumber), fTagSet);
}

QString TAbstractSearch::Setting(const QString& fName) const
{
    return ReadXMLSettingValue("services//" + fName, AppName).trimmed();
}

QString TAbstractSearch::SecretSetting(const QString& fName) const
{
    return ReadSecretSetting("services//" + fName, AppName);
}

QString TAbstractSearch::MissingSetting() const
{
    const auto missing =
        std::ranges::find_if(oNeededSettings, [this](const QString& fName) { return Setting(fName).isEmpty(); });
    return missing == oNeededSettings.end() ? QString() : *missing;
}

int TAbstractSearch::Load(bool fLookup)
{
    if (!IsSetUp())
        return oErrCode = srNotSetUp;
    // The flags belong to one search, however many requests it sends. Left standing, a
    // cancellation would make Fetch refuse every request of the next search.
    oWasCancelled = oWasMalformed = oTimedOut = false;
    oSearchEnd.setRemainingTime(Deadline);
    int result = fLookup ? Lookup() : Search();
    // Whatever Search or Lookup returned, an answer out of bounds takes all its results with it,
    // so callers never see part of one.
    if (!KeepsWithinBounds() || oWasMalformed) {
        FoundCDs.clear();
        CDx = {};
        oPicture = {};
        result = srBadFormat;
    }
    // A cancellation outranks every other result, even a success or srBadFormat.
    return oErrCode = oWasCancelled ? srCancelled : result;
}

namespace {

/// Drops the NULs, which have no place in a tag; false for a text beyond the bounds.
bool CleanText(QString& fText)
{
    // Removed before the length is taken, so 10,001 characters with one NUL among them still fit.
    fText.remove(QChar(0));
    return fText.size() <= TAnswerBounds::TextLength;
}

bool CleanRecord(TCDRecord& fAlbum)
{
    bool fits = true;
    for (QString* text : {&fAlbum.Genre, &fAlbum.Artist, &fAlbum.Album, &fAlbum.OriginalYear, &fAlbum.ReleaseYear,
                          &fAlbum.Publisher, &fAlbum.DetailURL, &fAlbum.ASIN, &fAlbum.CoverSmall, &fAlbum.CoverMedium,
                          &fAlbum.CoverLarge, &fAlbum.CDNumber, &fAlbum.CDCount})
        fits = CleanText(*text) && fits;
    return fits;
}

} // namespace

bool TAbstractSearch::KeepsWithinBounds()
{
    // The counts come first, so that no time goes into cleaning lists that are refused anyway. A
    // list of exactly the permitted size passes.
    if (FoundCDs.size() > TAnswerBounds::Albums || CDx.TrackList.size() > TAnswerBounds::Tracks ||
        CDx.Creators.size() > TAnswerBounds::Creators)
        return false;
    bool fits = CleanRecord(CDx);
    for (TCDRecord& album : FoundCDs)
        fits = CleanRecord(album) && fits;
    for (QString& creator : CDx.Creators)
        fits = CleanText(creator) && fits;
    for (TTrackRecord& track : CDx.TrackList) {
        for (QString* text : {&track.DiscNumber, &track.TrackNumber, &track.Artist, &track.Title, &track.Composition,
                              &track.Composer, &track.Comments})
            fits = CleanText(*text) && fits;
    }
    return fits;
}

bool TAbstractSearch::LoadXMLAnswer(TXMLIO& fDocument, const QByteArray& fAnswer) const
{
    // Counted before parsing: the parsed tree costs many times the bytes of its tags.
    if (fAnswer.count('<') > TAnswerBounds::Elements) {
        oWasMalformed = true;
        return false;
    }
    // Text that is not XML is no breach of the bounds; the caller notices it by the values it
    // misses.
    if (!fDocument.LoadFromStream(fAnswer))
        return true;
    struct TDepthWalker : pugi::xml_tree_walker
    {
        // Children of the root have depth 0, so depth 63 is the last to pass. False stops the walk
        // and makes traverse return false.
        bool for_each(pugi::xml_node&) override { return depth() < TAnswerBounds::Depth; }
    } walker;
    if (!fDocument.Root().traverse(walker)) {
        oWasMalformed = true;
        return false;
    }
    return true;
}

std::optional<QStringList> TAbstractSearch::AnswerLines(const QString& fText) const
{
    // A text has one line more than it has line breaks: 19,999 breaks make the permitted 20,000
    // lines. Counting them first avoids building a huge list.
    if (fText.count('\n') >= TAnswerBounds::Lines) {
        oWasMalformed = true;
        return std::nullopt;
    }
    return SplitToList(ToEditorLineBreaks(fText), "\n");
}

THttpResponse TAbstractSearch::Fetch(THttpRequest fRequest) const
{
    if (oWasCancelled) // the rest of a search that the user cancelled
        return {.Outcome = THttpResponse::TOutcome::Cancelled};
    // Rounded up, so that a remaining 0.3 ms counts as 1 ms and not as time run out.
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(oSearchEnd.remainingTimeAsDuration());
    if (left <= std::chrono::milliseconds::zero()) {
        oTimedOut = true;
        return {.Outcome = THttpResponse::TOutcome::TimedOut};
    }
    fRequest.Agent = AppName;
    fRequest.Timeout = Timeout;
    // A request may ask for less time but never gets more than the search has left: with 30 s for
    // the search and 12 s used, at most 18 s.
    fRequest.Deadline = std::min(fRequest.Deadline, left);
    fRequest.MaxBodyInMemory = TAnswerBounds::Bytes;
    THttpResponse response = HttpFetch(fRequest);
    // The flags are only ever added to, so a later request that succeeds cannot hide what happened
    // to an earlier one.
    oWasCancelled = oWasCancelled || response.Outcome == THttpResponse::TOutcome::Cancelled;
    oWasMalformed = oWasMalformed || response.Outcome == THttpResponse::TOutcome::TooLarge;
    oTimedOut = oTimedOut || response.Outcome == THttpResponse::TOutcome::TimedOut;
    return response;
}

QString TAbstractSearch::EncodeQueryValue(const QString& fValue)
{
    // Blanks are left out of the escaping and replaced afterwards, when a plus sign of the value
    // is already "%2B": "a+b c" gives "a%2Bb+c".
    return QUrl::toPercentEncoding(fValue, " ").replace(' ', '+');
}

} // namespace quorlin
