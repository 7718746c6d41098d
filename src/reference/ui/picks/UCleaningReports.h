#pragma once

#include "foundation/ui/UDialogFormClass.h"
#include "reference/cleaning/UQCleanStatusCollectorClass.h"

namespace quorlin {

/// The queries of a cleaning run that found nothing or were skipped.
class TCleanerMissingItemsForm : public TDialogForm
{
    Q_OBJECT

public:
    /// Also puts the list on the clipboard. Does nothing when no query failed.
    static void ShowReport(QWidget* fOwner, const TQCleanStatusCollector& fCollector);

private:
    TCleanerMissingItemsForm(QWidget* fOwner, const QList<TMissingItem>& fItems);

    void AddNote(const QString& fText, const QString& fScheme = {}, const QString& fAddress = {});
};

/// The composers whose catalogue the reference data holds.
class TQCleanCompositionsForm : public TDialogForm
{
    Q_OBJECT

public:
    /// Each line is a name, ";" and the number of works.
    TQCleanCompositionsForm(QWidget* fOwner, const QStringList& fData);

    /// Asks the flavor's reference data, and shows the answer or why there is none.
    static void ShowForFlavor(QWidget* fOwner, const QString& fFlavor);
};

} // namespace quorlin
