#pragma once

#include "albums/UItunesSearchClass.h"
#include "foundation/ui/UDialogFormClass.h"

class QLabel;
class QListWidget;
class QTableWidget;

namespace quorlin {

/// Shows the track list that is on the clipboard and lets the user say what its columns are. When it ends with mrYes,
/// the source holds the album.
class TITunesClipForm : public TDialogForm
{
    Q_OBJECT

public:
    TITunesClipForm(QWidget* fOwner, TItunesSearchClass& fSource);

    void done(int fResult) override;

protected:
    bool Proceed() override;
    bool eventFilter(QObject* fReceiver, QEvent* fEvent) override;

private:
    void FillGrid();
    void ShowMapping();
    void MapSelectedTag(int fColumn);

    TItunesSearchClass& oSource;
    TPastedList oPasted;
    QListWidget* oTagList;
    QTableWidget* oGrid;
    QLabel* oNotice;
};

} // namespace quorlin
