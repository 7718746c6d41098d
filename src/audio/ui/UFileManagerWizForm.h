#pragma once

#include "audio/UAudioFilesManagerClass.h"
#include "foundation/ui/UWizRootForm.h"

class QButtonGroup;
class QLineEdit;
class QListWidget;

namespace quorlin {

/// The pages that lead from a list of files to their destinations. A subclass adds the page that acts on them.
class TFileManagerWizForm : public TWizRootForm
{
    Q_OBJECT

public:
    /// Give it the inputs before showing the wizard.
    TAudioFilesManager aFM;

    /// The folder the files go to, which the next wizard can start from.
    QString LastCopyConvertPath() const;
    void SetLastCopyConvertPath(const QString& fFolder);

    int exec() override;

protected:
    TFileManagerWizForm(QWidget* fOwner, const QString& fCaption);

    bool CanGoNext() override;
    void UpdateNavigation() override;

    /// A box of radio buttons, whose identifiers count from 0.
    static QButtonGroup* AddRadioGroup(QBoxLayout& fLayout, const QString& fName, const QString& fCaption,
                                       const QStringList& fItems, int fChecked = 0);
    static QListWidget* AddPathList(QBoxLayout& fLayout, const QString& fName, const QString& fCaption);
    QBoxLayout& AddPage();

private:
    QLineEdit* AddFolderEdit(QBoxLayout& fLayout, const QString& fName, const QString& fCaption);
    void RecomputeDestinations();
    bool CheckFolder(const QLineEdit& fEdit);

    QLineEdit* oBase;
    QListWidget* oRawInputs;
    QListWidget* oInputs;
    QLineEdit* oDestination;
    QButtonGroup* oRule;
    QListWidget* oOutputs;
};

} // namespace quorlin
