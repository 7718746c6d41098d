/*
 * Two read-only result dialogs, each opened through a static method that first decides whether
 * there is something to show. The first lists the failed queries of a cleaning run, with notes
 * that depend on the configured contact and download addresses, and leaves the same list on the
 * clipboard. The second turns lines of name and count into a sorted table with a total, or gives
 * way to a message box when the request returns a message.
 */
#include "reference/ui/picks/UCleaningReports.h"

#include "foundation/UDMTrans.h"
#include "foundation/UDMTransQuorlin.h"
#include "foundation/UMessageService.h"
#include "foundation/UMyXMLClass.h"
#include "foundation/UQuorlinUtils.h"
#include "platform/desktop/UProcesses.h"
#include "platform/widgets/USkins.h"
#include "reference/UQCleanSimpleRequestClass.h"
#include "reference/ui/UTextTableClass.h"

#include <QClipboard>

namespace quorlin {

void TCleanerMissingItemsForm::ShowReport(QWidget* fOwner, const TQCleanStatusCollector& fCollector)
{
    const QList<TMissingItem> items = fCollector.MissingItems();
    if (items.isEmpty())
        return;
    QString text;
    // A line reads "Topic: request (answer)", one for each item.
    for (const TMissingItem& item : items)
        text += item.Topic + ": " + item.Request + " (" + item.Answer + ")\n";
    QGuiApplication::clipboard()->setText(text);
    // The form is a temporary, which lives until the modal call returns.
    TCleanerMissingItemsForm(fOwner, items).ShowModal();
}

TCleanerMissingItemsForm::TCleanerMissingItemsForm(QWidget* fOwner, const QList<TMissingItem>& fItems)
    : TDialogForm(fOwner, tr("Quorlin Clean missing database entries"))
{
    // Without a contact there is nobody to send the list to, so the note only says that it was
    // copied. Otherwise a second note holds just the mail link.
    if (const QString contact = ReadXMLSettingValue("services//cleancontact").trimmed(); contact.isEmpty()) {
        AddNote(tr("These values were left as they are. The list has been copied to the clipboard."));
    } else {
        AddNote(tr("Just do Ctrl-V or Paste to copy the text. You can write us at the address below, the missing "
                   "names and we will include them in the reference database."));
        AddNote({}, "mailto:", contact);
    }
    if (const QString page = ServiceAddress("cleandownload", false); !page.isEmpty())
        AddNote(tr("< A new reference database can be downloaded"), {}, page);

    QList<QVariantList> rows;
    // The names are bound by position, so they depend on the order of the members in TMissingItem.
    for (const auto& [status, topic, request, answer] : fItems) {
        const char* icon = status == emcSkipped             ? "dialog-question"
                           : status == emcComposerNoCatalog ? "dialog-warning"
                                                            : "dialog-error";
        rows.append({ThemeIcon(icon), topic, request, answer});
    }
    auto* grid = new TTextTable("TBView", windowTitle(), {{}, tr("Topic"), tr("Request"), tr("Answer")});
    grid->SetRows(rows);
    grid->setColumnWidth(0, 28);
    Body().addWidget(grid, 1);
    AddButton("ButtCancel", TDMTrans::strgsClose(), mrCancel)->setDefault(true);
    resize(900, 480);
}

void TCleanerMissingItemsForm::AddNote(const QString& fText, const QString& fScheme, const QString& fAddress)
{
    // The href is only a placeholder that makes the text clickable; the real target is captured by
    // the handler below. Address and text are escaped because the label is rich text.
    const QString link = fAddress.isEmpty() ? QString() : "<a href=\"#\">" + fAddress.toHtmlEscaped() + "</a> ";
    auto* note = new QLabel(link + fText.toHtmlEscaped());
    note->setTextFormat(Qt::RichText);
    note->setWordWrap(true);
    connect(note, &QLabel::linkActivated, this, [target = fScheme + fAddress] { ShellOpen(target); });
    Body().addWidget(note);
}

TQCleanCompositionsForm::TQCleanCompositionsForm(QWidget* fOwner, const QStringList& fData)
    : TDialogForm(fOwner, "Quorlin Clean")
{
    QList<QVariantList> rows;
    int total = 0;
    for (const QString& line : fData) {
        // The line is split at its last semicolon, so a name may contain others: "A;B;12" gives
        // the name "A;B" and the count 12. A last section that is not a number counts as 0.
        const int count = line.section(';', -1).toInt();
        rows.append({line.section(';', 0, -2), count});
        total += count;
    }
    auto* grid = new TTextTable("TbView", TDMTransQuorlin::strgscomposers(),
                                {TDMTransQuorlin::strgsComposer(), TDMTransQuorlin::strgscompositions()});
    grid->SetRows(rows);
    // Column 0 holds the names, so the order of fData does not matter for the display.
    grid->SetSort({TGridSortKey{0}});
    // %L1 writes the total with the digit grouping of the locale.
    auto* footer = new QLabel(tr("Total: %L1").arg(total));
    footer->setObjectName("LbTotal");
    Body().addWidget(grid, 1);
    Body().addWidget(footer, 0, Qt::AlignRight);
    AddButton("ButtCancel", tr("&OK"), mrCancel)->setDefault(true);
    resize(520, 560);
}

void TQCleanCompositionsForm::ShowForFlavor(QWidget* fOwner, const QString& fFlavor)
{
    // An empty message means that the lines are valid, even if there are none; otherwise only the
    // message is shown.
    const auto [lines, message] = TQCleanSimpleRequest::GetComposersWithCatalog(fFlavor);
    if (message.isEmpty())
        TQCleanCompositionsForm(fOwner, lines).ShowModal();
    else
        ShowInformationBox(message);
}

} // namespace quorlin
