#pragma once

#include "library/UDMLibrary.h"

#include <QWidget>

class QButtonGroup;
class QLineEdit;

namespace quorlin {

/// The library that ripped tracks go to, and whether they do.
class TRipLibraryFrame : public QWidget
{
    Q_OBJECT

public:
    TRipLibraryFrame(TDM& fDM, const QString& fLibraryFile);

    QString LibraryFile() const;
    /// The same, but the user is told when there is none.
    QString RequireLibraryFile() const;
    void SelectLibrary();
    void CreateLibrary();

    /// Adds the audio files in and below the folders.
    void Upload(const QStringList& fFolders);
    /// The same, if the chosen action says so.
    void AfterRipping(const QStringList& fFolders);

private:
    enum TLibraryAction { DoNotAdd, AskQuestionFirst, AddAutomatically };

    QWidget* CreateActions();
    void UseLibrary(const QString& fFile);

    TDM& oDM;
    QLineEdit* EdLibrary;
    QButtonGroup* RGLibraryActions;
};

} // namespace quorlin
