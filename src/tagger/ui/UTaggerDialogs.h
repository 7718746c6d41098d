// The small dialogs of the tag editor.
#pragma once

#include "foundation/ui/UDialogFormClass.h"
#include "tagio/UAudioDataClass.h"

class QCheckBox;
class QComboBox;
class QFormLayout;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QSpinBox;
class QTreeWidget;
class QTreeWidgetItem;

namespace quorlin {

class TCheckListBox;

/// Asks which of artist, album and title the names of the folders and the file may overwrite.
class TAutoTagForm : public TDialogForm
{
    Q_OBJECT

public:
    explicit TAutoTagForm(QWidget* fOwner);

    /// Nothing when cancelled.
    static std::optional<TSetEnumTags> ChooseTags(QWidget* fOwner);

    QCheckBox* const CBArtist;
    QCheckBox* const CBAlbum;
    QCheckBox* const CBTitle;
};

/// A long text, which the user may save into a file.
class TMemoForm : public TDialogForm
{
    Q_OBJECT

public:
    explicit TMemoForm(QWidget* fOwner);

    /// True when it was closed with "Save", and the text was saved.
    static bool ShowMessage(QWidget* fOwner, const QString& fText, const QString& fFileName = {});

    QString FileName;
    bool LoadFromFile(const QString& fFile);
    bool SaveToFile(const QString& fFile);

    QPlainTextEdit* const ZMemo;

protected:
    bool Proceed() override;
};

/// The root folder of a box set and its formats; a descendant adds what it does with them.
class TBoxSetRootForm : public TDialogForm
{
    Q_OBJECT

public:
    /// Ticks the first.
    void SetAudioFormats(const QStringList& fFormats);
    QStringList GetAudioformats() const;
    QString RootPath() const;
    QString Numbering() const;

    QLineEdit* const EDRootPath;
    TCheckListBox* const EdFormats;
    QComboBox* const EdAlbumCDNumbering;
    QLabel* const EDExample;

protected:
    TBoxSetRootForm(QWidget* fOwner, const QString& fCaption, const QString& fNumberingLabel);

    bool Proceed() override { return CanProceed(); }
    virtual bool CanProceed();
    virtual void EdAlbumNamePropertiesChange() = 0;
    /// Puts a row below the root, the formats and the numbering.
    void AddRow(const QString& fLabel, QWidget* fField);
    void showEvent(QShowEvent* fEvent) override;
    void dragEnterEvent(QDragEnterEvent* fEvent) override;
    void dropEvent(QDropEvent* fEvent) override;

private:
    QFormLayout* oForm;
};

/// Numbers the discs of a box set that lie in numbered sub-folders.
class TBoxSetForm : public TBoxSetRootForm
{
    Q_OBJECT

public:
    explicit TBoxSetForm(QWidget* fOwner);

    QString AlbumName() const;

    QLineEdit* const EdAlbumName;

protected:
    bool CanProceed() override;
    void EdAlbumNamePropertiesChange() override;
};

/// Moves the files of a box set into one folder for each disc.
class TBoxSetFoldersForm : public TBoxSetRootForm
{
    Q_OBJECT

public:
    explicit TBoxSetFoldersForm(QWidget* fOwner);

    QSpinBox* const EDCDNumberStart;
    QSpinBox* const EDLength;

protected:
    bool CanProceed() override;
    void EdAlbumNamePropertiesChange() override;
};

/// Shows the names that the files would get from their tags, which the user may change.
class TChangeFileNameForm : public TDialogForm
{
    Q_OBJECT

public:
    TChangeFileNameForm(QWidget* fOwner, const TAudioDataList& fTracks);

    /// Source and target of each file, in the order of the tracks.
    QList<std::pair<QString, QString>> Moves() const;

    QTreeWidget* const TB;

protected:
    bool Proceed() override;

private:
    /// In the order of the tracks.
    QList<QTreeWidgetItem*> oItems;
    QStringList oPaths;
};

} // namespace quorlin
