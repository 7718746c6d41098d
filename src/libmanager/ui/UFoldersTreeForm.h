// The result of the recovery analysis: the library's files that are missing or newer on disk, by folder.
#pragma once

#include "foundation/ui/UDialogFormClass.h"
#include "library/tables/UTitlesDBClass.h"

#include <QTreeWidget>

namespace quorlin {

/// Folders with their files, each with a box; a folder's box ticks or unticks its files.
class TFoldersTreeFrame : public QTreeWidget
{
    Q_OBJECT

public:
    explicit TFoldersTreeFrame(QWidget* fParent = nullptr);

    QTreeWidgetItem* AddHeader(const QString& fFolder);
    /// A missing file is not included at first.
    QTreeWidgetItem* AddSubNode(QTreeWidgetItem* fHeader, const QString& fFile, bool fMissing);
    /// Folders in order, their files in order.
    void Fill(QList<TMissingOrNewerFile> fFiles);
    /// 'A' ticks all, 'N' none, 'I' inverts each file.
    void Check(QChar fMode);
    /// Folder + "/" + name of every ticked file.
    QStringList ListAllIncluded() const;
    bool LoadContent(const QString& fFile);
    bool SaveContent(const QString& fFile) const;

private:
    void HeaderChanged(QTreeWidgetItem* fItem);
    bool oFilling = false;
};

class TFoldersTreeForm : public TDialogForm
{
    Q_OBJECT

public:
    explicit TFoldersTreeForm(QWidget* fOwner);

    /// "RecoveryScan.log" in the data folder.
    static QString ContentFileName();
    TFoldersTreeFrame* const Tree;
    /// The files to receive the library's data; empty after Cancel.
    QStringList ListAllIncluded() const { return Tree->ListAllIncluded(); }

protected:
    void done(int fResult) override;
};

} // namespace quorlin
