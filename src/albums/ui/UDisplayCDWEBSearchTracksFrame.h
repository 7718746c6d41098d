#pragma once

#include "albums/UAbstractSearchClass.h"
#include "albums/UAlbumCovers.h"
#include "foundation/UQuorlinTypes.h"

#include <QWidget>

class QMenu;

namespace quorlin {

class TAlbumPanel;
class TAlbumTracksGrid;

/// One album of a source: its details, cover and tracks.
class TDisplayCDWEBSearchTracksFrame : public QWidget
{
    Q_OBJECT

public:
    explicit TDisplayCDWEBSearchTracksFrame(TenumServices fKind, QWidget* fParent = nullptr);

    /// Fetches the cover, unless it came along.
    void ShowAlbum(const TCD& fAlbum, TPictureStream fCoverThatCameAlong);
    void Blank() { ShowAlbum({}, {}); }
    void CopySelectedRecords(TSetEnumTags fColumns);

    /// Where the save dialog starts, and the name that it proposes.
    void SetGridDirectoryAndAlbum(const QString& fFolder, const QString& fAlbum);
    void SavePicture(TCoverSize fSize);
    /// Takes the cover's address or file on a double click. Without it, the cover is saved in this size.
    TMethod1String CB_GetURL;
    TCoverSize DoubleClickSize = TCoverSize::Large;

    TAlbumTracksGrid* const Grid;
    // These also serve a tool bar.
    QMenu* const GroupMenu;
    QMenu* const ViewMenu;
    QMenu* const CoverMenu;

signals:
    /// The moment to call SetGridDirectoryAndAlbum.
    void AboutToSaveCover();
    void CoverSaved(const QString& fFile);

private:
    void BuildGridCommands(bool fEditable);
    void BuildCoverCommands(TenumServices fKind);
    void ExecuteCB_URL();
    bool WriteCover(TCoverSize fSize, const QString& fFile);

    TAlbumPanel* oPanel;
    TCDRecord oShown;
    TAlbumCovers oCovers;
    QString oCoverDirectory;
    QString oAlbum;
};

} // namespace quorlin
