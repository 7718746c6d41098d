#pragma once

#include "platform/desktop/UProgramMessages.h"
#include "reference/ui/track/UEditOneFilesInfoForm.h"

#include <QPointer>

namespace quorlin {

/// Edits the values that several tracks share. Only the fields whose boxes are ticked are to be written. While it is
/// shown, the player can send it a composition.
class TEditManyFilesInfoForm : public TEditOneFilesInfoForm
{
    Q_OBJECT

public:
    explicit TEditManyFilesInfoForm(QWidget* fOwner, TEditorKind fKind = TEditorKind::Tagger);

    /// The number of tracks; 0 again once the window has closed.
    int Selected = 0;

    /// The choice of a cover starts in this file's folder, when that exists.
    void AssignCoverDirectory(const QString& fFilePath);
    /// Blanks the record first, and flags the ticked fields.
    void SetData(TAudioDataWrite& fAudioData) const override;
    void done(int fResult) override;

protected:
    void PrepareToShow() override;
    QString CoverStartFolder() const override { return oCoverDirectory.isEmpty() ? AlbumDirectory : oCoverDirectory; }

private:
    QLabel* oHeading;
    QString oCoverDirectory;
    QPointer<TMessageReceiver> oReceiver;
};

} // namespace quorlin
