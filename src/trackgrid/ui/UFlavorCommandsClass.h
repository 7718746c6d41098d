#pragma once

#include "foundation/UFlavorsClass.h"
#include "foundation/UPrograms.h"

class QAction;
class QMenu;
class QWidget;

namespace quorlin {

class TTrackGridFrame;

/// Choosing, registering and unregistering flavors. The grid, its settings and the window's title follow.
class TFlavorCommands
{
    Q_DECLARE_TR_FUNCTIONS(quorlin::TFlavorCommands)

public:
    TFlavorCommands(QWidget& fWindow, TProgram fProgram, TTrackGridFrame& fGrid);

    TFlavors AvailableFlavors;
    QMenu* ChooseMenu;
    QAction* acRegisterFlavors;
    QAction* acUnregisterFlavors;

    /// Loads the pick data of the flavor in use, or tells what is missing.
    void ApplyFlavor();
    /// After AvailableFlavors or a flavor's file was changed.
    void ReloadFlavors();
    void ShowCannotSave() const;

private:
    void RebuildFlavorMenu();
    void ShowMissingFile(const TFlavorRec& fFlavor) const;
    std::optional<QStringList> Pick(const QString& fCaption, const QStringList& fFlavors) const;
    void RegisterNewFlavors();
    void UnregisterFlavors();

    QWidget& oWindow;
    TProgram oProgram;
    TTrackGridFrame& oGrid;
};

} // namespace quorlin
