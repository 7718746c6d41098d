/*
 * Gathers the outcome of a cleaning run in two stores: oStatuses by track key and ToUser by search
 * letter and text. SetData merges performer results through PerformerStatusReplaces, while
 * SetDataToUser reduces repeated failures to one entry. MissingItems later turns those entries
 * into rows of text, using RequestCaption.
 */
#include "reference/cleaning/UQCleanStatusCollectorClass.h"

#include "foundation/UDMTrans.h"
#include "foundation/UDMTransQuorlin.h"
#include "foundation/UMyText.h"

namespace quorlin {

namespace {

// Found after not found changes nothing, while not found after found replaces it. A manual status
// replaces whatever is there.
bool PerformerStatusReplaces(TeCleanStatusGUI fNew, TeCleanStatusGUI fCurrent)
{
    if (fNew == ecstNoInfo)
        return fCurrent != ecstNotFound;
    if (fNew == ecstFound)
        return fCurrent != ecstNotFound && fCurrent != ecstNoInfo;
    return fNew == ecstNotFound || fNew == ecstManual;
}

} // namespace

std::optional<TCleanSearchesStatus> TQCleanStatusCollector::GetData(int fKey) const
{
    return oStatuses.contains(fKey) ? std::optional(oStatuses[fKey]) : std::nullopt;
}

void TQCleanStatusCollector::SetData(int fKey, TeCleanSearches fSearch, TeCleanStatusGUI fStatus)
{
    // Creates the entry of a new track, which StatusCount then includes even if the status is not
    // taken over.
    TeCleanStatusGUI& current = oStatuses[fKey][fSearch];
    if (fSearch != ecsAlbumArtist || PerformerStatusReplaces(fStatus, current))
        current = fStatus;
}

void TQCleanStatusCollector::SetData(int fKey, const TCleanSearchesStatus& fStatuses)
{
    for (const TeCleanSearches search : {ecsComposer, ecsAlbumArtist, ecsComposition})
        SetData(fKey, search, fStatuses[search]);
}

void TQCleanStatusCollector::SetDataToUser(TeCleanSearches fType, const QString& fRequestText, TeCleanStatus fStatus)
{
    // "Sonata@Haydn" and "Trio@Haydn" both become "Haydn" here and so share the key "IHaydn".
    const QString text = fStatus == emcComposerNoCatalog ? TextAfterLast(fRequestText, '@') : fRequestText;
    const QString key = CleanSearchLetter(fType) + text.trimmed();
    // Not found gives way to a later answer; other answers stay as first recorded.
    if (!ToUser.contains(key) || ToUser[key].QAnswer != emcNotFound)
        ToUser[key] = {fType, fStatus};
}

QString TQCleanStatusCollector::RequestCaption(TeCleanSearches fType, const QString& fRequestText)
{
    // The last "@" separates the composer, so a title may contain one itself.
    const qsizetype at = fType == ecsComposition ? fRequestText.lastIndexOf('@') : -1;
    if (at < 0)
        return fRequestText;
    const QString composer = fRequestText.mid(at + 1);
    // Both texts go into one arg call, so a "%2" inside the title is not taken for a placeholder.
    return composer.isEmpty() ? fRequestText.left(at) : tr("%1 by %2").arg(fRequestText.left(at), composer);
}

QList<TMissingItem> TQCleanStatusCollector::MissingItems() const
{
    // Indexed by TeCleanSearches, so the order must follow that of the enum, as in
    // CleanSearchLetter.
    const QString topics[] = {TDMTransQuorlin::strgsComposer(), CapitalizeFirst(TDMTransQuorlin::strgsperformer()),
                              TDMTransQuorlin::strgsComposition()};
    const QMap<TeCleanStatus, QString> answers{
        {emcNotFound, TDMTrans::strgsNotfound()},
        {emcSkipped, TDMTrans::strgsSkipped()},
        {emcComposerNotFound, tr("Unknown composer")},
        {emcComposerNoCatalog, tr("Sorry, we do not have his catalog of composition yet")}};

    QList<TMissingItem> items;
    // The map is sorted by key, which lists composers first, then compositions, then performers.
    // mid(1) takes the search letter off again.
    for (const auto& [key, query] : ToUser.asKeyValueRange())
        items.append(
            {query.QAnswer, topics[query.QType], RequestCaption(query.QType, key.mid(1)), answers[query.QAnswer]});
    return items;
}

} // namespace quorlin
