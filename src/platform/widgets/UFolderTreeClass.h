#pragma once

#include <QTreeView>

class QFileSystemModel;

namespace quorlin {

/// The folders of the machine. Nothing can be renamed or moved in it.
class TFolderTree : public QTreeView
{
    Q_OBJECT

public:
    /// Starts on the music folder.
    explicit TFolderTree(QWidget* fParent = nullptr);

    /// The selected folder; empty without one.
    QString Path() const;
    /// Selects the folder, or the nearest one above it that exists.
    void SetPath(const QString& fFolder);
    /// Shows only what lies in this folder.
    void SetRoot(const QString& fFolder);
    void GoToParent();

signals:
    void PathChanged(const QString& fPath);

protected:
    void updateGeometries() override;
    void mousePressEvent(QMouseEvent* fEvent) override;

private:
    QFileSystemModel* oModel;
    bool oKeepsPathInSight = false; // until the user moves the tree
};

} // namespace quorlin
