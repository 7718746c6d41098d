#pragma once

#include "audio/ui/UFileManagerWizForm.h"

#include <functional>

class QCheckBox;
class QProgressBar;

namespace quorlin {

/// Copies, moves or converts files. It stays open after a run, so that its results can be read.
class TFileManagerCopyWizForm : public TFileManagerWizForm
{
    Q_OBJECT

public:
    explicit TFileManagerCopyWizForm(QWidget* fOwner);

    /// Whether the program plays meanwhile, which a conversion may make stutter. Unset, nothing plays.
    std::function<bool()> CB_IsPlaying;

protected:
    bool CanFinish() override { return !aFM.OutputList.isEmpty(); }
    void DoFinish() override;
    bool Proceed() override;

private:
    QWidget* CreateOptions();
    QWidget* CreateConvertOptions();
    void ShowOptionsOf(int fAction);
    void TakeOptions();
    TAudioFilesManager::TOutcome Run();
    void ListResult(int fIndex, const TCopyResult& fResult);

    QWidget* oOptions;
    QButtonGroup* oAction;
    QButtonGroup* oDuplicates;
    QCheckBox* oSafeMode;
    QWidget* oConvertOptions;
    QButtonGroup* oQuality;
    QButtonGroup* oArtist;
    QCheckBox* oCompositionToAlbum;
    QCheckBox* oSerialTrackNumbers;
    QProgressBar* oProgress;
    QListWidget* oResults;
    QPushButton* oStop;
};

} // namespace quorlin
