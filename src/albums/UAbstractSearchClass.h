#pragma once

#include "albums/UCDClass.h"
#include "platform/desktop/UFolders.h"
#include "platform/desktop/UHttp.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

namespace quorlin {

enum TenumServices { esAmazon, esFreeDB, esItunes, esQuorlin, esGD3 };

/// How a search or a lookup ended. A source may also pass on a server's own status.
enum TSearchResult : int {
    srCancelled = -2, // by the user, while a request ran
    srNotSetUp = -1,  // a setting is missing, and nothing was sent
    srSuccess = 0,
    srNotValid = 1,
    srNotFound = 2,
    srFetchFailed = 4,
    srBadId = 8,
    srBadFormat = 16,
};

class TXMLIO;

/// The base of the album sources. Set the search key and call LoadSearch, which fills FoundCDs; set the item id of one
/// of those and call LoadLookup, which fills CDx; then SendTracks hands one disc over.
///
/// Addresses and accounts are read from the running program's settings file for every request.
class TAbstractSearch
{
    Q_DECLARE_TR_FUNCTIONS(quorlin::TAbstractSearch)

public:
    virtual ~TAbstractSearch() = default;
    Q_DISABLE_COPY_MOVE(TAbstractSearch)

    const TenumServices EnumService;
    QString AppName = ProductName;
    std::chrono::milliseconds Timeout = DefaultHttpTimeout;
    /// For a whole search or lookup, however many requests it takes: the user waits for all of them.
    std::chrono::milliseconds Deadline = DefaultHttpDeadline;

    QList<TCDRecord> FoundCDs;
    TCD CDx;
    /// For a found album: its genre, a blank and its ASIN, trimmed.
    QString ItemId;
    /// Receives a track list (see TXMLAudio) and the fields that it may take from it.
    std::function<void(const QByteArray& fTracks, TSetEnumTags fTagSet)> CB_ReceiveTracksInfo;

    /// Punctuation is dropped, and the words are joined by "+".
    void SetKeyWords(const QString& fText);
    const QString& KeyWords() const { return oKeyWords; }

    /// False while a setting that the service needs is empty. An automatic search asks first, to stay quiet.
    bool IsSetUp() const { return MissingSetting().isEmpty(); }

    // Both give the ErrorCode. A failed fetch leaves the found albums and the album as they were.
    int LoadSearch() { return Load(false); }
    int LoadLookup() { return Load(true); }
    int ErrorCode() const { return oErrCode; }
    /// The message for the ErrorCode; empty after a success and after the user cancelled.
    QString Err() const;

    void SendTracks(const QString& fCDnumber, TSetEnumTags fTagSet) const;
    /// The cover that came with the last lookup, where the service sends one. A second call gives none.
    TPictureStream ExportPicture() { return std::exchange(oPicture, {}); }

protected:
    /// The settings lie below <services>, with names such as "cddb//server".
    explicit TAbstractSearch(TenumServices fKind, QStringList fNeededSettings = {})
        : EnumService(fKind), oNeededSettings(std::move(fNeededSettings))
    {}

    virtual int Search() = 0;
    virtual int Lookup() = 0;
    virtual QByteArray TracksToSend(const QString& fCDnumber) const { return CDx.DiscToXML(fCDnumber); }

    QString Setting(const QString& fName) const;
    QString SecretSetting(const QString& fName) const;
    /// Cancelled at once once the user has cancelled a request of the same search, and timed out once the search
    /// has run out of time. An answer beyond TAnswerBounds::Bytes fails, and makes the search's result srBadFormat.
    THttpResponse Fetch(THttpRequest fRequest) const;
    /// False, and the search's result srBadFormat, for an answer beyond the bounds; otherwise loads the document,
    /// which stays empty when the answer is not XML.
    bool LoadXMLAnswer(TXMLIO& fDocument, const QByteArray& fAnswer) const;
    /// The same for an answer in lines.
    std::optional<QStringList> AnswerLines(const QString& fText) const;
    /// For a value in a query: a blank becomes "+", and all else that could end the value is escaped.
    static QString EncodeQueryValue(const QString& fValue);

    TPictureStream oPicture;

private:
    QString MissingSetting() const;
    int Load(bool fLookup);
    /// Whether what the search kept stays within the bounds. Drops NULs from every text on the way.
    bool KeepsWithinBounds();

    QStringList oNeededSettings;
    QString oKeyWords;
    int oErrCode = srSuccess;
    QDeadlineTimer oSearchEnd;
    mutable bool oWasCancelled = false;
    mutable bool oWasMalformed = false;
    mutable bool oTimedOut = false;
};

/// What one answer of a service may hold: more than any album or search needs, far less than would strain the
/// memory. An answer beyond any of these counts as malformed.
struct TAnswerBounds
{
    static constexpr qsizetype Bytes = 16 * 1024 * 1024; // some answers bring a cover picture along
    static constexpr qsizetype Lines = 20000;
    static constexpr qsizetype Elements = 100000;
    static constexpr int Depth = 64;
    static constexpr qsizetype Albums = 500;
    static constexpr qsizetype Tracks = 999;
    static constexpr qsizetype Creators = 1000;
    static constexpr qsizetype TextLength = 10000; // the comments of a track gather all its people
};

} // namespace quorlin
