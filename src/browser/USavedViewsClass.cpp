/*
 * Keeps named browser views as XML documents in one database table, with the view at hand held in
 * the public fields. Save turns those fields into a document and writes it under a name; LoadView
 * fetches a document and spreads it over the fields again. Recover wraps LoadView with messages
 * for the user, and the summary text is built from whatever the fields hold. Only saving and
 * listing create the table; the other calls treat a missing table as having no views.
 */
#include "browser/USavedViewsClass.h"

#include "foundation/UMessageService.h"
#include "foundation/UMyText.h"
#include "foundation/UMyXMLClass.h"
#include "library/database/UDBObjectClass.h"
#include "tagio/UTrackFields.h"

namespace quorlin {

TViewsKeeper::TViewsKeeper(TDBObjectRoot& fDBobj) : oZDBobj(fDBobj) {}

void TViewsKeeper::Blank()
{
    Height = Width = Left = Top = 0;
    cols.Blank();
    DBField.clear();
    FilteredValue.clear();
}

bool TViewsKeeper::EnsureTable()
{
    if (!oZDBobj.Connected())
        return false;
    if (oZDBobj.TableExist("SCRVIEWS"))
        return true;
    // VNAME is as wide as MaxNameLength allows, so the two must change together.
    return oZDBobj.EXECQuery("CREATE TABLE SCRVIEWS (VNAME VARCHAR(100) NOT NULL, XML BLOB SUB_TYPE 1 SEGMENT SIZE "
                             "16384)") &&
           oZDBobj.EXECQuery("ALTER TABLE SCRVIEWS ADD CONSTRAINT PK_SCRVIEWS PRIMARY KEY (VNAME)");
}

QString TViewsKeeper::ViewDocument() const
{
    QStringList lines{TXMLIO::FileHeaderUTF8(),
                      "<root>",
                      QString("<scr>%1;%2;%3;%4</scr>").arg(Height).arg(Width).arg(Left).arg(Top),
                      "<panelorder>" + TXMLIO::EncodeSpecialChar(cols.panelorder) + "</panelorder>",
                      "<panelwidth>" + TXMLIO::EncodeSpecialChar(cols.panelwidth) + "</panelwidth>",
                      "<panelfixed>" + TXMLIO::EncodeSpecialChar(cols.panelfixed) + "</panelfixed>",
                      TXMLIO::OpenBlock("filters")};
    // The two lists are paired by position. Where one is shorter, value() gives an empty string,
    // so no entry of the longer one is lost.
    for (qsizetype index = 0; index < std::max(DBField.size(), FilteredValue.size()); ++index)
        lines << "<filter field=\"" + TXMLIO::EncodeSpecialChar(DBField.value(index)) + "\" value=\"" +
                     TXMLIO::EncodeSpecialChar(FilteredValue.value(index)) + "\"/>";
    lines << TXMLIO::CloseBlock("filters") << "</root>";
    return lines.join(CRLF);
}

void TViewsKeeper::ParseView(const QString& fDocument)
{
    // Cleared first, because the filter lists are appended to below; a document that does not load
    // therefore leaves a blank view.
    Blank();
    TXMLIO document;
    if (!document.LoadFromString(fDocument))
        return;
    const QStringList bounds = document.CoreGetValue("scr").split(';');
    // The order must match the one that ViewDocument writes: "600;800;10;20" gives Height 600,
    // Width 800, Left 10 and Top 20. A missing or unreadable number becomes 0.
    int* const targets[] = {&Height, &Width, &Left, &Top};
    for (int index = 0; index < 4; ++index)
        *targets[index] = bounds.value(index).trimmed().toInt();
    cols.panelorder = TXMLIO::DecodeSpecialChar(document.CoreGetValue("panelorder"));
    cols.panelwidth = TXMLIO::DecodeSpecialChar(document.CoreGetValue("panelwidth"));
    cols.panelfixed = TXMLIO::DecodeSpecialChar(document.CoreGetValue("panelfixed"));
    // Each value was encoded once, so it is decoded once: a second decoding would turn "%25" into "%".
    for (const QStringList& attributes : document.CoreGetValuesAttributes("filters//filter")) {
        // Attributes are taken by position, not by name, so ViewDocument has to keep writing the
        // field before the value.
        DBField << attributes.value(0);
        FilteredValue << attributes.value(1);
    }
}

bool TViewsKeeper::Save(const QString& fName)
{
    // Trimmed before the checks, so a name of spaces counts as blank and outer spaces do not count
    // towards the length. Loading and deleting trim in the same way and so find the same row.
    const QString name = fName.trimmed();
    if (name.isEmpty()) {
        ShowErrorBox(tr("The view name cannot be blank"));
        return false;
    }
    if (name.size() > MaxNameLength) {
        ShowErrorBox(tr("The view name cannot be longer than %1 characters").arg(MaxNameLength));
        return false;
    }
    return EnsureTable() &&
           oZDBobj.EXECQuery("UPDATE OR INSERT INTO SCRVIEWS (VNAME, XML) VALUES (?, ?) MATCHING (VNAME)",
                             {name, ViewDocument()});
}

bool TViewsKeeper::LoadView(const QString& fName)
{
    if (!oZDBobj.Connected() || !oZDBobj.TableExist("SCRVIEWS"))
        return false;
    const QList<QVariantList> rows = oZDBobj.SelectRows("SELECT XML FROM SCRVIEWS WHERE VNAME = ?", {fName.trimmed()});
    if (rows.isEmpty())
        return false;
    // A row with an empty document still counts as found, but the fields then keep what they held.
    if (const QString document = rows.first().value(0).toString(); !document.isEmpty())
        ParseView(document);
    return true;
}

bool TViewsKeeper::Recover(const QString& fName)
{
    if (!oZDBobj.Connected())
        return false;
    // Asked apart from LoadView, which gives the same False for a missing table and a missing
    // view, so that the user gets the fitting message.
    if (!oZDBobj.TableExist("SCRVIEWS")) {
        ShowInformationBox(tr("You need to first save a view"));
        return false;
    }
    if (!LoadView(fName)) {
        ShowInformationBox(tr("Sorry! Cannot find the item") + ' ' + fName);
        return false;
    }
    return true;
}

bool TViewsKeeper::Delete(const QString& fName)
{
    return oZDBobj.Connected() && oZDBobj.TableExist("SCRVIEWS") &&
           oZDBobj.EXECQuery("DELETE FROM SCRVIEWS WHERE VNAME = ?", {fName.trimmed()});
}

QStringList TViewsKeeper::GetViewLabels()
{
    QStringList names;
    if (!EnsureTable())
        return names;
    for (const QVariantList& row : oZDBobj.SelectRows("SELECT VNAME FROM SCRVIEWS"))
        names << row.value(0).toString().trimmed();
    return names;
}

bool TViewsKeeper::IsThereData()
{
    return oZDBobj.Connected() && oZDBobj.TableExist("SCRVIEWS") &&
           !oZDBobj.SelectRows("SELECT FIRST 1 VNAME FROM SCRVIEWS").isEmpty();
}

// Loading replaces the view held in the fields, so the caller's current layout is gone after a
// successful call.
QString TViewsKeeper::GetSettingForView(const QString& fName)
{
    return LoadView(fName) ? ColumnsStrings() : QString();
}

QString TViewsKeeper::ColumnsStrings() const
{
    QStringList lines;
    // Splitting an empty string would give one empty entry, and so a blank line in the summary.
    const QStringList order = cols.panelorder.isEmpty() ? QStringList() : cols.panelorder.split(';');
    for (qsizetype index = 0; index < order.size(); ++index) {
        // A name that is no known tag is shown as it stands. The value comes from the same
        // position in FilteredValue, so the filters must be stored in panel order.
        const std::optional<TEnumTags> tag = EnumTagFromName(order[index]);
        QString line = tag ? TagCaption(*tag) : order[index];
        if (const QString value = FilteredValue.value(index); !value.isEmpty())
            line += " = " + value;
        lines << line;
    }
    if (const std::optional<TEnumTags> fixed = EnumTagFromName(cols.panelfixed))
        lines << TagCaption(*fixed);
    return lines.join(CRLF);
}

} // namespace quorlin
