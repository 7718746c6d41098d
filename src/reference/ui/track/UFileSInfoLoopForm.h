#pragma once

#include "reference/ui/track/UFilesInfoForm.h"

namespace quorlin {

/// Shows a list of files one at a time, read-only.
class TFileSInfoLoopForm : public TFilesInfoForm
{
    Q_OBJECT

public:
    TFileSInfoLoopForm(QWidget* fOwner, QStringList fFilesSelected);

    /// For one file. A missing one is reported; one of no known format shows nothing.
    static void ShowFileDetails(QWidget* fOwner, const QString& fPath);

private:
    void ShowFile(qsizetype fIndex);

    QStringList oFiles;
    qsizetype oFileCC = 0;
    QLabel* oFailure;
    QPushButton* oPrevious;
    QLabel* oCounter;
    QPushButton* oNext;
};

} // namespace quorlin
