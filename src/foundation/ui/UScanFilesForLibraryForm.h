#pragma once

#include "foundation/ui/UDialogFormClass.h"
#include "platform/desktop/UFolders.h"

class QTreeWidget;

namespace quorlin {

class TCheckListBox;
class TFolderTree;

/// Chooses the folders and audio formats to scan. Proceed stores them in the running program's settings file.
class TScanFilesForLibraryForm : public TDialogForm
{
    Q_OBJECT

public:
    explicit TScanFilesForLibraryForm(QWidget* fOwner, const QString& fAppName = ProductName);

    /// The root of the tree.
    void SetDefaultPath(const QString& fFolder);
    void SetPathOnOpen(const QString& fFolder);
    void ClearChoices();
    /// Tells the user when the folder cannot be added.
    void AddtoPathToTheScanList(const QString& fFolder);
    QStringList GetPaths() const;

protected:
    bool Proceed() override;

private:
    QLayout* BuildCommands();
    QWidget* BuildChoices();
    void LoadChoices();
    void AppendRow(const QString& fFolder);
    void PasteFolders();
    void DropFolders(const QStringList& fPaths);
    void Explore();

    QString oAppName;
    TFolderTree* oTree;
    TCheckListBox* oFormats;
    QTreeWidget* oFolders;
};

} // namespace quorlin
