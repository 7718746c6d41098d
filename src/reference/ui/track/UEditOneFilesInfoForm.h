#pragma once

#include "reference/ui/track/UFilesInfoForm.h"

namespace quorlin {

class TDataset;
class TTreePickForm;

using TMethodForm = std::function<void(QWidget* fForm)>;
/// The request is the topic ("%C", "%P" or "%I"), two letters of language, and the input. Gives 0 when it has filled
/// the dataset; otherwise it has told the user why not.
using TMethodFormStringDataset = std::function<int(QWidget* fForm, const QString& fRequest, TDataset& fItems)>;
/// Puts the library's values of the field into the dataset's third field, and gives the library's name; nothing when
/// there is no value to pick.
using TFuncPickFromLib =
    std::function<std::optional<QString>(TEnumTags fTag, const QString& fSearch, TDataset& fItems)>;

/// What the edit windows get from their owner. Where something is absent, its button does nothing.
struct TEditWindowLinks
{
    TMethodFormStringDataset CB_PickQClean;
    TFuncPickFromLib CB_PickFromLib;
    TMethodForm CB_ChangeQuorlinClean_Setting;
    TMethodForm CB_EditCustomLabels;
    TTreePickForm* EpoquesTreePickForm = nullptr;
    TTreePickForm* StylesDBTreeForm = nullptr;
    TTreePickForm* InstrumentsDBTreeForm = nullptr;
    /// Its composition format fills the mapped custom fields.
    QString ApplicationXmlFileName;
};

/// The player's windows delete covers but do not download them, and take a year of four digits only.
enum class TEditorKind { Tagger, Player };

/// Edits one track by hand, with help from the reference data, the library and the flavor's lists. It touches no file:
/// after mrYes the caller takes the values with SetData. It is made once and shown again and again.
class TEditOneFilesInfoForm : public TFilesInfoForm, public TEditWindowLinks
{
    Q_OBJECT

public:
    explicit TEditOneFilesInfoForm(QWidget* fOwner, TEditorKind fKind = TEditorKind::Tagger);

    /// Where the choice of a cover starts when the track has no folder.
    QString AlbumDirectory;

    /// What "Save" found: whether each searchable field is as it was, a reference pick, or typed by hand.
    const TCleanSearchesStatus& CleanSearches() const { return oStatuses; }

protected:
    void PrepareToShow() override;
    bool Proceed() override;
    bool eventFilter(QObject* fWatched, QEvent* fEvent) override;
    void keyPressEvent(QKeyEvent* fEvent) override;

    /// Puts a value into a field for the user, which ticks the field's box where it has one.
    void Fill(TEnumTags fTag, const QString& fValue);
    void OnDoubleClick(QWidget& fWidget, const QString& fHint, std::function<void()> fHandler);
    virtual QString CoverStartFolder() const;

private:
    void AddPickButtons();
    void AddCoverControls();
    void AddBottomButtons();
    void SetDiscOneOfOne(bool fTick);

    // UEditPicks.cpp
    struct TPickColumn
    {
        int Index;
        QString Caption;
        int Width;
    };
    /// The picked row's Value1 to Value4; empty when the pick was cancelled.
    QStringList PickRow(TDataset& fItems, const QString& fCaption, const QList<TPickColumn>& fColumns,
                        quint32 fSortColumns);
    bool AskReference(const QString& fTopic, const QString& fInput, TDataset& fItems);
    bool IsSearchable(const QString& fInput, const QString& fWhat);
    void PickComposer();
    void PickAlbumArtist();
    void PickComposition();
    void PickFromLibrary(TEnumTags fTag);
    void PickFromTree(TEnumTags fTag);
    TTreePickForm* TreePickerOf(TEnumTags fTag) const;
    /// True when it corrected something.
    bool CorrectCodedLabels(TEnumTags fTag);

    void PickCoverPicture();
    void DownloadCover();
    void LoadCoverFile(const QString& fPath);
    void SetCoverFile(const QString& fPath, const QByteArray& fPicture);

    TEditorKind oKind;
    QHash<QObject*, std::function<void()>> oDoubleClicks;
    /// Each field as the last reference pick of this showing left it.
    TCleanTexts oQCleanCompare;
    TCleanSearchesStatus oStatuses{};
};

} // namespace quorlin
