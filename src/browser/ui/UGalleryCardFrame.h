// The artwork gallery: the covers of the albums or compositions that the browser's picks leave, and the cover pop-up.
#pragma once

#include "browser/ui/UPanelChooserForms.h"
#include "tagio/UTrackFields.h"

#include <QTimer>
#include <QWidget>

#include <memory>

class QComboBox;
class QLabel;
class QListView;
class QSlider;
class QToolButton;

namespace quorlin {

class TDataset;
class TDBFirebirdIBDAC;
class TDBCovers;

/// A sort of the cards: the fields, by their captions.
struct TCoverSortField
{
    QString Caption;
    QString Field;
};

/// The 24 fields that cards are sorted by, in the order of their captions, in the active language.
QList<TCoverSortField> CoverSortFields();
/// The nine sorts ready to pick, each as its captions joined by "+".
QStringList PredefinedCoverSorts();
/// The fields of the known captions of a sort, "T.GENRE" and so on; the known captions, joined by "+", come back in
/// fKept.
QStringList CoverSortToFields(const QString& fSort, QString& fKept);

/// Picks the fields that cards are sorted by, in order, or one of the sorts ready.
class TCoverSortChoicesForm : public TLisBoxChoicesForm
{
    Q_OBJECT

public:
    explicit TCoverSortChoicesForm(QWidget* fOwner);

    QComboBox* const BarPredef;

    /// The captions of a sort, joined by "+", become the sort order.
    void SetSortFields(const QString& fSort);
    QString GetSortFields() const { return Hots().join('+'); }
    /// "T.GENRE", "T.ARTIST" and so on.
    QStringList GetSortFieldsSQL() const;
    void BarPredefClick(int fIndex);
};

/// The wall of cover cards. A click picks the card's album or composition in the browser; the picked cards are
/// played whole. Only the cards in sight read their pictures.
class TGalleryCardFrame : public QWidget
{
    Q_OBJECT

public:
    TGalleryCardFrame(TDBFirebirdIBDAC& fDBobj, TDBCovers& fCovers, QWidget* fParent = nullptr);
    ~TGalleryCardFrame() override;

    QLabel* const CBSort;
    QToolButton* const LBsort;
    QLabel* const CBAlbumCompo;
    QSlider* const TbSize;
    QListView* const Grid;

    /// The titles whose joins and conditions the cards follow; not owned.
    TDataset* TileDataset = nullptr;
    /// The saved sort, captions joined by "+"; not owned, may be null.
    QString* PSortOrder = nullptr;

    /// Picks the album or composition of that key in the browser; False when it is not listed there.
    std::function<bool(TEnumTags fKind, int fKey)> CB_SelectInBrowser;
    /// Stops the browser's fixed panels from following the rows while the cards are read (False), and back.
    std::function<void(bool)> CB_DISABLEDATASOURCE;
    std::function<void(const QList<int>&)> CB_PLAYNOW, CB_PLAY, CBPLAY_FIRST;
    std::function<void()> CB_CLEAR;

    /// 'A' for albums, 'C' for compositions.
    void SetAlbumOrCompo(QChar fMode);
    TEnumTags Kind() const { return oKind; }
    int CoverSize() const { return oCoverSize; }
    void SetCoverSize(int fWidth);

    /// Reads the cards of the titles' query anew, in the saved sort.
    void OnShow();
    void onHide();
    void Refresh();
    /// Asks for the sort, and shows the cards in it.
    void LBSortClick();
    /// The number of cards whose pictures were read so far.
    int CoversRead() const;

    /// The titles of the picked cards, card by card, each in the order of disc and track.
    QList<int> TitlesOfCards() const;
    void Playnow1Click() { Play(CB_PLAYNOW); }
    void Playlast1Click() { Play(CB_PLAY); }
    void Playfirst1Click() { Play(CBPLAY_FIRST); }
    /// What a drop on the queue does.
    void DropToPlay() { Playlast1Click(); }
    /// A click on a card.
    void CardClicked(int fRow);

private:
    void BuildCardSQL(const QStringList& fOrder);
    void OpenCards();
    void Play(const std::function<void(const QList<int>&)>& fPlay);
    QString DefaultCaption() const;

    TDBFirebirdIBDAC& oDBobj;
    std::unique_ptr<TDataset> oCards;
    class TCardModel* oModel;
    TEnumTags oKind = etAlbum;
    /// The statement of the cards, which are sorted as they are read; empty before OnShow.
    QString oMainSql;
    /// The fields of oMainSql that the cards are sorted by.
    QStringList oSortFields;
    int oCoverSize = 128;
};

/// A small window that shows one cover for a moment, then hides itself. It can be dragged anywhere.
class TCoverForm : public QWidget
{
    Q_OBJECT

public:
    explicit TCoverForm(QWidget* fParent = nullptr);

    /// In seconds.
    void SetStay(double fSeconds);
    /// False, with the no-cover picture, for a missing or unreadable file.
    bool LoadFromFile(const QString& fPath);
    void SetPicture(const QImage& fPicture);
    void ShowNoCover();

protected:
    void showEvent(QShowEvent* fEvent) override;
    void hideEvent(QHideEvent* fEvent) override;
    void mousePressEvent(QMouseEvent* fEvent) override;

private:
    QLabel* ImCover;
    QTimer Timer1;
    bool oHasCover = false;
};

} // namespace quorlin
