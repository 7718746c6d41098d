#pragma once

#include "library/database/UDBObjectClass.h"
#include "reference/UCleanConstants.h"
#include "reference/UReferenceDataClass.h"

namespace quorlin {

/// Answers questions to the reference data. They have the shape of a web service's, text in and XML out, although
/// all are answered here. Values in an answer are escaped by TXMLIO::EncodeSpecialChar; values in a request by
/// EscapeValue. Both operations throw TReferenceError when the database cannot be read.
class TRequestManager
{
public:
    explicit TRequestManager(TDBObjectRoot& fDbObj) : oTables(fDbObj.Connection()) {}

    /// The order of the performers in a packed answer: "FL" by first names, else by last name.
    QString Format;
    /// See TReferenceDataComposers.
    bool UseAnyWordFallback = true;

    /// Answers a packed request: the language, then segments "%C" (composers), "%P" (performers) or "%I"
    /// (compositions, as title@composer), each with items <key>value. The answer has, for each item, one element for
    /// each candidate, or one whose name is a marker of UCleanConstants.h:
    ///   composers//composer: key, name, period, and "ask" "Y" on a lone one found by a single word of the name
    ///   performers//performer: key, name (first names first, "*", last name first), role (joined by ";")
    ///   compositions//composition: key, name (coded and translated), and "ask" "Y" on a lone one that is not sure
    QByteArray GetSearch(const QString& fRequest);
    /// A packed request of one item; the tag type is "%C", "%P" or "%I".
    static QString PackedRequest(const QString& fLanguage, const QString& fTagType, int fKey, const QString& fValue);

    /// Answers a query such as "search?T=%I+C=composer+L=EN+I=title" with a list or a status. The topic is one of the
    /// three above or "%G", the composers that have compositions; "%P" also needs F, the name format.
    QByteArray SearchSimple(const QString& fQuery);

    /// Hides the characters that give a request its structure.
    static QString EscapeValue(const QString& fValue);

private:
    class TAnswer;
    using TItems = QList<std::pair<QString, QString>>; // key and value

    TReferenceDataComposers ComposersIn(const QString& fLanguage);
    void AnswerComposers(TAnswer& fAnswer, const QString& fLanguage, const TItems& fItems);
    void AnswerPerformers(TAnswer& fAnswer, const QString& fLanguage, const TItems& fItems);
    void AnswerCompositions(TAnswer& fAnswer, const QString& fLanguage, const TItems& fItems);
    QString AnswerQuery(TAnswer& fAnswer, const QHash<QString, QString>& fParameters);

    TReferenceTables oTables;
};

// The statuses of a query's answer.
inline const QString BadQueryStatus = QStringLiteral("BADQUERYFORMAT");
inline const QString NoResultStatus = QStringLiteral("NORESULT");
inline const QString UnknownComposerStatus = QStringLiteral("COMPOSERNOTKNONWN");
inline const QString NoCatalogStatus = QStringLiteral("NOCATALOG");

} // namespace quorlin
