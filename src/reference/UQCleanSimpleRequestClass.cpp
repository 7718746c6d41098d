/*
 * Puts one question to the reference database and turns the XML answer into dataset rows or, for
 * "%G", into lines of text. The caller fills in the connection and the question, then calls Go,
 * which runs Ask and keeps its result. Ask sends the text built by Query through a TRequestManager
 * and maps the answer's status to a TResult. ErrMsg words that result from the current fields, so
 * the question must stay unchanged between Go and ErrMsg.
 */
#include "reference/UQCleanSimpleRequestClass.h"

#include "foundation/UDMTrans.h"
#include "foundation/UDMTransQuorlin.h"
#include "foundation/UMyText.h"
#include "foundation/UMyXMLClass.h"
#include "foundation/UQuorlinUtils.h"
#include "library/database/UDMAbsReferenceData.h"
#include "reference/UCompositionFormaterClass.h"
#include "reference/URequestManagerClass.h"

namespace quorlin {

void TQCleanSimpleRequest::UseFlavor(const QString& fFlavor)
{
    // Replaces the three connection fields and leaves the question as it is.
    const auto settings = ReadRefDBSettings(ProductName, fFlavor);
    ServiceName = settings.DatabaseFile;
    User = settings.User;
    Password = settings.Password;
}

TQCleanSimpleRequest::TResult TQCleanSimpleRequest::Go()
{
    try {
        // Kept for ErrMsg. A TReferenceError counts as a failed connection; other exceptions pass
        // through to the caller.
        oErr = Ask();
    } catch (const TReferenceError&) {
        oErr = ConnectionFailed;
    }
    return oErr;
}

TQCleanSimpleRequest::TResult TQCleanSimpleRequest::Ask()
{
    // Tested before connecting, so that a missing file gets a message of its own.
    if (!QFileInfo(ServiceName).isFile())
        return FileMissing;
    TDMAbsReferenceData reference;
    reference.SetConnectionParameters(ServiceName, User, Password);
    if (!reference.Connect())
        return ConnectionFailed;

    TXMLIO answer;
    answer.LoadFromStream(TRequestManager(reference.DBObj()).SearchSimple(Query()));
    const QHash<QString, TResult> failures{{BadQueryStatus, BadQuery},
                                           {NoResultStatus, NoResult},
                                           {UnknownComposerStatus, UnknownComposer},
                                           {NoCatalogStatus, NoCatalog}};
    // A status outside the table, or none, counts as answered. Dataset and oData are replaced in
    // that case alone, so after a failure they still hold what an earlier question left.
    const TResult result = failures.value(answer.CoreGetValue("status"), Answered);
    if (result == Answered && Topic == "%G")
        oData = answer.CoreGetValues("composers//composer", true);
    else if (result == Answered && Dataset)
        Dataset->Assign(RowsOf(answer));
    return result;
}

// For "%P" with "L,F" and the input "Bach" this gives "search?T=%P+F=LF+L=EN+I=Bach". The "+"
// parts the parameters, which is why the typed values are escaped.
QString TQCleanSimpleRequest::Query() const
{
    const auto escaped = TRequestManager::EscapeValue;
    QStringList parameters{"T=" + Topic};
    if (Topic == "%I")
        parameters << "C=" + escaped(Composer());
    if (Topic == "%P")
        parameters << "F=" + escaped(QString(PerformersFormat).remove(','));
    parameters << "L=" + escaped(Language) << "I=" + escaped(Input());
    return "search?" + parameters.join('+');
}

QList<QVariantList> TQCleanSimpleRequest::RowsOf(const TXMLIO& fAnswer) const
{
    QList<QVariantList> rows;
    const auto add = [&](const QVariantList& fValues) {
        // Counts from 1 and fills both leading fields.
        const auto position = static_cast<int>(rows.size() + 1);
        rows.append(QVariantList{position, position} + fValues);
    };
    if (Topic != "%I") {
        // Reading with value() gives an empty text where an answer lacks its second attribute.
        for (const QStringList& row :
             fAnswer.CoreGetValuesAttributes(Topic == "%C" ? "composers//composer" : "performers//performer"))
            add({row.value(0), row.value(1)});
        return rows;
    }

    TCompositionFormater formatter;
    // The settings file is read once for the whole answer. Inside the loop, SetRawInput has to
    // come before the sort keys and the title are taken.
    formatter.ReadXMLSettings(TXMLIO::XMLSettingsFileName());
    for (const QString& coded : fAnswer.CoreGetValues("compositions//composition", true)) {
        formatter.SetRawInput(coded);
        add({formatter.CatalogSorted(), formatter.OpusSorted(), formatter.Format(), coded});
    }
    return rows;
}

QString TQCleanSimpleRequest::Composer() const
{
    // Parted at the first "@", so a title may hold another: "Bach@Mass" gives the composer "Bach"
    // and the input "Mass".
    return SplitAtFirst(UsrInput, "@", false).Left;
}

QString TQCleanSimpleRequest::Input() const
{
    // For the other topics an "@" has no special meaning, and the whole input is sent.
    return Topic == "%I" ? SplitAtFirst(UsrInput, "@", false).Right : UsrInput;
}

QString TQCleanSimpleRequest::ErrMsg() const
{
    // A topic without an entry, such as "%G", gives an empty word in the NoResult message.
    const QHash<QString, QString> topicWords{{"%C", TDMTransQuorlin::strgsComposer()},
                                             {"%I", TDMTransQuorlin::strgscompositions()},
                                             {"%P", CapitalizeWords(TDMTransQuorlin::strgsperformer())}};
    switch (oErr) {
    case FileMissing:
        return ServiceName + '\n' + TDMTrans::strgsFileNotfound();
    case ConnectionFailed: // the data is a local file, so the network is never to blame
        return ServiceName + '\n' + tr("The reference database cannot be read");
    case BadQuery:
        return TDMTrans::strgsbadQ();
    case NoResult:
        return topicWords.value(Topic) + ' ' + Input() + ": " + TDMTrans::strgsEmptySearch();
    case UnknownComposer:
        return tr("Unknown composer") + ": " + Composer();
    case NoCatalog:
        return tr("No catalog of compositions for this composer") + ": " + Composer();
    case Answered:
        break;
    }
    return {};
}

TQCleanSimpleRequest::TComposersWithCatalog TQCleanSimpleRequest::GetComposersWithCatalog(const QString& fFlavor)
{
    TQCleanSimpleRequest request;
    request.UseFlavor(fFlavor);
    request.Topic = "%G";
    request.UsrInput = "*";
    // The result need not be looked at, since ErrMsg is empty exactly when the question was
    // answered. Dataset stays null, as "%G" fills Data instead.
    request.Go();
    return {request.Data(), request.ErrMsg()};
}

} // namespace quorlin
