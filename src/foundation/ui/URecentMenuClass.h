#pragma once

#include "foundation/UQuorlinTypes.h"

#include <QMenu>
#include <QPointer>

namespace quorlin {

/// The files that were used last, the newest first, as items of a menu. The menu's other items are left alone. Every
/// change is stored at once.
class TRecentMenu : public QObject
{
public:
    /// The registry path, such as "QuorlinPlay", names the list among the user's settings.
    TRecentMenu(const QString& fRegistryPath, QMenu* fParentMenuItem);

    TMethod1String OnClick;

    const QStringList& Items() const { return oItems; }
    void AddItem(const QString& fFileName);
    bool RemoveItem(const QString& fFileName);
    void SetMaxItems(qsizetype fCount);
    void SetShowFullPath(bool fOn);

private:
    void Load();
    void Changed();
    void BuildMenu();

    QString oRegistryPath;
    QMenu* oMenu;
    QStringList oItems;
    QList<QPointer<QAction>> oEntries;
    qsizetype oMaxItems = 5;
    bool oShowFullPath = true;
};

} // namespace quorlin
