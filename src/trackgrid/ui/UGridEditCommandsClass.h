#pragma once

#include "textrules/ui/UTextProcForm.h"

class QMenu;

namespace quorlin {

class TTrackGridFrame;

/// The commands that change the selected rows by hand, by rules, or from their other fields.
class TGridEditCommands
{
    Q_DECLARE_TR_FUNCTIONS(quorlin::TGridEditCommands)

public:
    explicit TGridEditCommands(TTrackGridFrame& fFrame);

    QAction* acManualEdit;
    QAction* acTextProc;
    QAction* acPropercapitalization;
    QAction* acCopyComposer2Artist;
    QAction* acFormatAlbumArtists;
    QAction* acExplore;
    /// Hidden, as its menu items are.
    QAction* acCorrectTrackNumbers;
    QAction* acCustomTrackNumbers;
    QAction* AcCopyNameToClip;
    /// All that builds the composition.
    QMenu* CompositionMenu;
    // For a tool bar: "Add automaticaly" and "Add editable"
    QMenu* ComposerMenu;
    QMenu* PerformersMenu;

    /// False keeps the edit window for these rows from opening.
    std::function<bool(const QList<int>& fRows)> CB_MayEdit;
    /// Sets the cover requests of a record that was edited by hand, before it is written.
    std::function<void(TAudioDataWrite& fRecord)> CB_AskCoverHandling;

private:
    using TRepair = bool (TAudioDataWrite::*)();

    void BuildCompositionMenus();
    /// Runs one of the record's repairs, with the delimiter that stands before or behind a name.
    void Repair(const QString& fCaption, TRepair fRepair, const QString& fSeparator = {});
    void AddComposerEditable();
    void AddPerformersEditable();
    void CamelCapitalization();
    void ExploreFolder();
    void RenumberTracks();
    void CopyTitlesToClipboard();

    void ManualEdit();
    void OpenTextProcessing();

    TTrackGridFrame& oFrame;
    TTextProcFields oTextProcFields;
    qint64 oCapitalizationChecks = 0;
    int oFirstTrackNumber = 1;
};

} // namespace quorlin
