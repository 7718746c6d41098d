/*
 * Declares a modal folder picker, used through PickDirectory or as a dialog of its own.
 */
#pragma once

#include "foundation/ui/UDialogFormClass.h"

namespace quorlin {

class TFolderTree;

/// Picks a folder.
class TShellPickForm : public TDialogForm
{
    Q_OBJECT

public:
    explicit TShellPickForm(QWidget* fOwner);

    /// Empty when cancelled.
    static QString PickDirectory(QWidget* fOwner, const QString& fInitialPath);

    QString Path() const;
    void SetPath(const QString& fFolder);

protected:
    // Refuses to go on without a folder, which leaves an empty result free to mean cancelled.
    bool Proceed() override { return !Path().isEmpty(); }

private:
    void MakeNewFolder();

    TFolderTree* oTree;
};

} // namespace quorlin
