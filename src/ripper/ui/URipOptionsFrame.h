#pragma once

#include "ripper/URipperClass.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QLineEdit;

namespace quorlin {

/// What the files of a rip are to be like, and where they go.
class TRipOptionsFrame : public QWidget
{
    Q_OBJECT

public:
    explicit TRipOptionsFrame(const TRipOptions& fOptions);

    /// As they are to be stored.
    TRipOptions Options() const;
    /// The same, with the pattern for compilations where that is asked for.
    TRipOptions OptionsForThisDisc() const;
    bool ChecksFileNames() const;

protected:
    bool eventFilter(QObject* fWatched, QEvent* fEvent) override;

private:
    QWidget* CreateFolderRow();
    QWidget* CreatePatternRow();
    void ShowQualities(int fQuality);
    void ShowPattern();
    void ChangePattern();
    void ExploreFolder();

    QString oPattern;
    QLineEdit* EDBase;
    QLineEdit* EDcalcNameString;
    QCheckBox* CBCompilation;
    QCheckBox* CBFilesCheck;
    QCheckBox* CBEmbed;
    QComboBox* LAudioFormats;
    QComboBox* LAudioFormatDetails;
    QComboBox* RGDuplicate;
};

} // namespace quorlin
