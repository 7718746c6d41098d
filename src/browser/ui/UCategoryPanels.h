// The thirteen category panels: artists, albums, album artists, genres, composers, compositions, instruments, periods,
// groupings, the technical field and the first three custom fields.
#pragma once

#include "browser/UCategoryKinds.h"
#include "browser/ui/URootPanelFrame.h"

#include <QStringList>

class QLabel;

namespace quorlin {

class TDBCovers;
class TLibCoreManager;

/// A flat category.
class TCategoryGridPanelFrame : public TGridPanelFrame
{
    Q_OBJECT

public:
    TCategoryGridPanelFrame(TEnumTags fTag, QWidget* fParent = nullptr, TPanelLook fLook = TPanelLook::Player);

    /// For a custom field: its header and count words follow the user's caption.
    void UpdateLabels();

protected:
    void SetCountLabels() override;
};

/// Genres and instruments.
class TCategoryTreePanelFrame : public TTreePanelFrame
{
    Q_OBJECT

public:
    TCategoryTreePanelFrame(TEnumTags fTag, QWidget* fParent = nullptr, TPanelLook fLook = TPanelLook::Player);

protected:
    void SetCountLabels() override;
};

/// Albums and compositions, which can show the cover of the current row and hand their place over to each other.
class TCoverGridPanelFrame : public TCategoryGridPanelFrame
{
    Q_OBJECT

public:
    TCoverGridPanelFrame(TEnumTags fTag, QWidget* fParent = nullptr, TPanelLook fLook = TPanelLook::Player);

    /// The button that shows the other of albums and compositions.
    QToolButton* const ButtCol;
    /// The button that switches the covers on and off; the owner may bind it to its own handler.
    QToolButton* const ButtCover;

    /// The covers of the library, not owned.
    void SetCovers(TDBCovers& fCovers) { oCovers = &fCovers; }
    void SetShowCover(bool fOn);
    bool ShowCover() const { return oDoShowCover; }
    /// Whether the cover follows the current row. The owner stops it while the gallery moves through the rows.
    void DSDataEvent(bool fOn);
    void ShowNoArtImage();
    /// Lists the whole table and clears the selection.
    void ResetFromLibrary();
    /// Here it switches the covers on or off.
    void ButtAllClick() override;
    void SetDrag(bool fOn) override;

protected:
    bool eventFilter(QObject* fWatched, QEvent* fEvent) override;

private:
    void ShowCurrentCover();

    QLabel* ImCover;
    TDBCovers* oCovers = nullptr;
    bool oDoShowCover = false;
    bool oFollowsRows = true;
};

/// Album artists, which can be narrowed to players of some instruments, or to ensembles.
class TAlbumArtistsGridPanelFrame : public TCategoryGridPanelFrame
{
    Q_OBJECT

public:
    explicit TAlbumArtistsGridPanelFrame(QWidget* fParent = nullptr, TPanelLook fLook = TPanelLook::Player);

    QToolButton* const ButtFilter;
    /// The filter in force: instruments as "violin & piano", and the ensembles' item.
    const QStringList& FilterInstruments() const { return oFilterInstruments; }

    /// "Ensemble/Orchestra": the filter item of performers without a bracketed instrument.
    static QString EnsembleItem();
    /// The filter items that the names offer: each bracketed part, "][" read as " & ", after the ensembles' item.
    static QStringList InstrumentItems(const QStringList& fNames);
    /// Whether a performer's name passes the filter. The items are matched as plain text, case ignored.
    static bool PassesFilter(const QString& fName, const QStringList& fItems);

    /// Asks for the items, then narrows the list to them.
    void ButtFilterClick();
    void SetFilterInstruments(const QStringList& fItems);
    void LoadData() override;

private:
    void ApplyFilter();

    QStringList oFilterInstruments;
};

/// A panel of the category of this tag, fitted to it.
TRootPanelFrame* CreateCategoryPanel(TEnumTags fTag, QWidget* fParent = nullptr, TPanelLook fLook = TPanelLook::Player);
/// Gives the panel its table of the library, and the covers to the albums and compositions.
void BindCategoryPanel(TRootPanelFrame& fPanel, TLibCoreManager& fLibrary);

} // namespace quorlin
