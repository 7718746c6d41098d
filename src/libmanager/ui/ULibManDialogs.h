// The library manager's small dialogs.
#pragma once

#include "foundation/ui/UDialogFormClass.h"

class QButtonGroup;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QCheckBox;
class QToolButton;

namespace quorlin {

/// The filter of library files in open and save dialogs.
QString LibraryDialogFilter();
/// Asks where a new library goes, and gives it the suite's form of name; empty when cancelled.
QString AskNewLibraryFile(QWidget* fOwner, const QString& fCaption, const QString& fFolder);

/// The mounted drives that can take a portable installation, as "mount point  (label)".
QStringList PortableDrives();

class TSelectDriveForm : public TDialogForm
{
    Q_OBJECT

public:
    explicit TSelectDriveForm(QWidget* fOwner, const QStringList& fDrives = PortableDrives());
    /// The mount point of the chosen item; empty when there is none.
    QString GetDrive() const;
    /// Empty after Cancel.
    static QString PickDrive(QWidget* fOwner);

protected:
    QComboBox* const CBDrives;
    QLabel* const oNoDrive;
};

/// The drive and the name of a new library on it.
class TSelectDriveQuorlinLibForm : public TSelectDriveForm
{
    Q_OBJECT

public:
    explicit TSelectDriveQuorlinLibForm(QWidget* fOwner, const QStringList& fDrives = PortableDrives());
    /// "Quorlin" + the name, its blanks as "_", + ".FDB".
    QString GetLibraryName() const;

protected:
    bool Proceed() override;

private:
    QLineEdit* EDName;
};

/// The display name, file and model library of a library that is created or made a favourite.
class TNameFileForm : public TDialogForm
{
    Q_OBJECT

public:
    struct TInput
    {
        QString Model;
        QString File;
        QString Name;
    };
    /// Nothing after Cancel. Without fAllowClone the model library cannot be chosen. The proposal fills the name and
    /// the file at the start.
    static std::optional<TInput> UserInput(QWidget* fOwner, const QString& fCaption, bool fAllowClone,
                                           const TInput& fProposal = {});

protected:
    bool Proceed() override;

private:
    TNameFileForm(QWidget* fOwner, const QString& fCaption, bool fAllowClone);
    void PickFile();
    void PickModel();

    bool oFileFollowsName = true;

    QLineEdit* EDName;
    QLineEdit* EDFile;
    QLineEdit* EDModel;
    QPushButton* ButtFile;
};

/// How the stored paths of the library are to change.
class TChangePathForm : public TDialogForm
{
    Q_OBJECT

public:
    TChangePathForm(QWidget* fOwner, const QStringList& fSources, const QStringList& fTargets);
    /// Empty for a change of the connected library itself.
    QString CopyDB() const;
    QString SearchText() const;
    QString ReplaceText() const;

protected:
    bool Proceed() override;

private:
    void PickTarget();

    QRadioButton* RBCurrent;
    QRadioButton* RBCopy;
    QLineEdit* EDTarget;
    QToolButton* ButtTarget;
    QComboBox* CBSearch;
    QComboBox* CBReplace;
};

/// The language of the first start: 1 English, 2 French.
class TPickLangForm : public TDialogForm
{
    Q_OBJECT

public:
    static int PickLanguage(QWidget* fOwner);

private:
    explicit TPickLangForm(QWidget* fOwner);
    QButtonGroup* oChoice;
};

/// Incremental or full update of the chosen folders.
class TYesNoCancelRadioForm : public TDialogForm
{
    Q_OBJECT

public:
    TYesNoCancelRadioForm(QWidget* fOwner, const QString& fTitle);
    /// 'I' or 'F'.
    QChar GetMethod() const;
    void HideCancel();
    QPushButton* const ButtNo;
    QPushButton* const ButtCancel;

private:
    QRadioButton* RBIncremental;
    QRadioButton* RBFull;
    QCheckBox* CBClipboard;
    QLabel* oText;
};

} // namespace quorlin
