/*
 * Keeps a list of files, latest first, in step with the stored settings and the entries of a menu.
 * Changes to the list pass through Changed, which trims, stores and rebuilds, while Load takes the
 * stored list and rebuilds. Choosing an entry hands its file to OnClick.
 */
#include "foundation/ui/URecentMenuClass.h"

#include "foundation/UMySysutils.h"
#include "foundation/ui/UCommands.h"
#include "platform/desktop/UFolders.h"

#include <QSettings>

namespace quorlin {

namespace {

QString ValueName(qsizetype fIndex)
{
    return "MRU" + QString::number(fIndex + 1);
}

} // namespace

TRecentMenu::TRecentMenu(const QString& fRegistryPath, QMenu* fParentMenuItem)
    : QObject(fParentMenuItem), oRegistryPath(fRegistryPath), oMenu(fParentMenuItem)
{
    Load();
}

void TRecentMenu::Load()
{
    const QSettings stored(ProductName, oRegistryPath);
    const qsizetype most = std::min<qsizetype>(oMaxItems, 1000);
    oItems.clear();
    // Missing or empty values are skipped, so a gap at MRU2 does not hide MRU3.
    for (qsizetype index = 0; index < most; ++index) {
        if (const QString file = stored.value(ValueName(index)).toString(); !file.isEmpty())
            oItems.append(file);
    }
    BuildMenu();
}

void TRecentMenu::AddItem(const QString& fFileName)
{
    if (fFileName.isEmpty())
        return;
    const QString file = fFileName; // it may be one of the items
    // Moves a known file to the front instead of listing it twice: adding C to A, B, C gives C, A,
    // B. The comparison is case-sensitive.
    oItems.removeAll(file);
    oItems.prepend(file);
    Changed();
}

bool TRecentMenu::RemoveItem(const QString& fFileName)
{
    const bool removed = oItems.removeOne(fFileName);
    if (removed)
        Changed();
    return removed;
}

void TRecentMenu::SetMaxItems(qsizetype fCount)
{
    oMaxItems = std::max<qsizetype>(1, fCount);
    // A list that is now too long is cut and stored. Otherwise it is read again, since the store
    // may hold more than the former limit let in.
    oItems.size() > oMaxItems ? Changed() : Load();
}

void TRecentMenu::SetShowFullPath(bool fOn)
{
    oShowFullPath = fOn;
    BuildMenu();
}

void TRecentMenu::Changed()
{
    oItems = oItems.mid(0, oMaxItems);
    QSettings stored(ProductName, oRegistryPath);
    // Old values go first: after a list shrinks from five to four, a leftover MRU5 would return at
    // the next Load.
    for (const QString& name : stored.childKeys().filter(QRegularExpression("^MRU\\d+$")))
        stored.remove(name);
    for (qsizetype index = 0; index < oItems.size(); ++index)
        stored.setValue(ValueName(index), oItems[index]);
    BuildMenu();
}

void TRecentMenu::BuildMenu()
{
    // The entry that was just clicked is usually among them.
    for (QAction* entry : std::exchange(oEntries, {})) {
        if (entry) {
            oMenu->removeAction(entry);
            // The old action lives on for a while, and a search by name must not find it in place
            // of its successor.
            entry->setObjectName({});
            // Its click handler may still be running, so deleting it at once would destroy the
            // code's captured data.
            entry->deleteLater();
        }
    }
    for (const QString& file : std::as_const(oItems)) {
        const TCommand command{"mmMRU" + QString::number(oEntries.size()),
                               LiteralCaption(oShowFullPath ? file : ExtractFileName(file))};
        oEntries.append(AddCommand(oMenu, command, [this, file] {
            if (OnClick)
                OnClick(file);
        }));
        oMenu->addAction(oEntries.last());
    }
    // Entries added to the menu by others also keep it enabled.
    oMenu->setEnabled(!oMenu->isEmpty());
}

} // namespace quorlin
