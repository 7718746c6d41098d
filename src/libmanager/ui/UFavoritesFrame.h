#pragma once

#include "library/UFavoritesClass.h"

#include <QWidget>

class QTreeWidget;
class QTreeWidgetItem;

namespace quorlin {

/// "Favorite libraries": the libraries that the user named, the connected one in bold.
class TFavoritesFrame : public QWidget
{
    Q_OBJECT

public:
    explicit TFavoritesFrame(QWidget* fParent = nullptr);

    std::function<bool(const QString& fLibrary)> ConnectFunc;
    std::function<void()> DisconnectProc;

    /// Replaces the rows.
    void LoadFavorites(const QString& fAppName);
    bool SaveFavorites(const QString& fAppName) const;
    /// Asks for a name and a file.
    void AddToList();
    /// False when the name or the file is listed already, which the user is told.
    bool AppendAndShowConnected(const QString& fName, const QString& fPath);
    /// The favourite of the file takes the name, unless another favourite has it.
    void Rename(const QString& fPath, const QString& fName);
    /// The favourite of the file points at another file, unless another favourite has that one.
    void Repoint(const QString& fPath, const QString& fNewPath);
    /// Marks the row of that file, or none.
    void Connect(const QString& fPath);
    void DisconnectAll();
    /// Asks first; the connected library is disconnected before its row goes.
    void RemoveFromList();
    /// Connects the current row's library, when its file exists.
    void ConnectCurrent();
    void ExploreCurrent();

    /// In table order.
    QList<TFavoriteRec> Favorites() const;
    /// The row's picture: 0 file present, 1 connected, 2 file missing; -1 without such a row.
    int PictureOf(const QString& fPath) const;
    QTreeWidget* Grid() const { return oGrid; }

protected:
    void changeEvent(QEvent* fEvent) override;
    bool eventFilter(QObject* fWatched, QEvent* fEvent) override;

private:
    enum TColumn { colName, colPath };
    QTreeWidgetItem* Insert(int fNdx, const QString& fName, const QString& fPath);
    bool IsListed(const QString& fName, const QString& fPath) const;
    int HighestNdx() const;
    void MarkConnected(QTreeWidgetItem* fItem);
    void SetPicture(QTreeWidgetItem& fItem, int fPicture);

    QTreeWidget* oGrid;
};

} // namespace quorlin
