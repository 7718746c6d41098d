#pragma once

#include "foundation/ui/UDialogFormClass.h"
#include "reference/cleaning/UCleanValues.h"
#include "reference/ui/track/UCoverViewClass.h"
#include "tagio/UTaggerClass.h"

class QGridLayout;
class QLabel;
class QLineEdit;
class QTabWidget;

namespace quorlin {

class TFieldEdit;
class TTextTable;

/// Shows one track, read-only: its fields, its file's facts, its cover and its raw tags. It is the base of the edit
/// windows. Fill it before each showing; closing it drops the cover and the raw tags.
class TFilesInfoForm : public TDialogForm
{
    Q_OBJECT

public:
    explicit TFilesInfoForm(QWidget* fOwner, const QString& fCaption = {}) : TFilesInfoForm(fOwner, fCaption, false) {}

    /// When it is empty at a showing, the picture that the picture field names is shown.
    TCoverView* const Image1;

    void GetData(const TAudioDataRead& fAudioData);
    /// Leaves the record's flags alone. RemoveCover says whether the cover was changed.
    virtual void SetData(TAudioDataWrite& fAudioData) const;
    /// Brings up the page "All tags", which is hidden otherwise.
    void ShowLowLevel(const TRawTagListing& fListing);
    void HideLowlevel();
    /// Both raw tags and embedded cover of the file.
    void ShowTagsAndCoverOf(const QString& fPath);

    void WriteDataToClipboard(TSetEnumTags fFields) const;
    /// Gives the fields that it filled.
    TSetEnumTags ReadDataFromClipboard();

    void done(int fResult) override;

protected:
    /// An edit window adds its own buttons.
    TFilesInfoForm(QWidget* fOwner, const QString& fCaption, bool fIsEditor);

    TFieldEdit& Field(TEnumTags fTag) const { return *oFields[fTag]; }
    QLabel& LabelOf(TEnumTags fTag) const { return *oLabels[fTag]; }
    /// The composer, album artists and composition as they stand.
    TCleanTexts CleanTexts() const;
    /// With its slash; empty when the record had no path.
    QString TrackFolder() const;

    virtual void PrepareToShow();
    void ShowCustomLabels();
    void LoadCoverPicture();
    /// Makes Tab go through the controls in the order in which they are read.
    void ArrangeTabOrder();
    void showEvent(QShowEvent* fEvent) override;
    bool eventFilter(QObject* fWatched, QEvent* fEvent) override;

    QTabWidget* const oPages;
    /// Below the cover.
    QBoxLayout* const oCoverButtons;
    QBoxLayout* const oCoverColumn;
    TCleanTexts oInitialValue;
    bool PickWasChanged = false;

private:
    QWidget* MakeTagsPage();
    QWidget* MakeInfoPage();
    QWidget* MakeFacts();
    void AddField(QGridLayout& fGrid, int fRow, int fColumn, TEnumTags fTag, const QString& fCaption, int fSpan = 1);
    void AddNumbers(QGridLayout& fGrid, int fRow, int fColumn, TEnumTags fNumber, TEnumTags fCount,
                    const QString& fCaption);
    QLabel* MakeField(TEnumTags fTag, const QString& fCaption);
    QLineEdit* MakeFact(const QString& fName, const QString& fCaption,
                        std::function<QString(const TAudioFacts&)> fText);
    void CopyChosenFields();

    std::array<TFieldEdit*, TagCount> oFields{};
    std::array<QLabel*, TagCount> oLabels{};
    QList<std::pair<QLineEdit*, std::function<QString(const TAudioFacts&)>>> oFactEdits;
    QList<QWidget*> oReadingOrder;
    TTextTable* oRawTags;
    TAudioFacts oFacts;
    qint64 oLastChecks = 0;
};

} // namespace quorlin
