// The library manager's page "Browse library data": one tab for each category of the library.
#pragma once

#include "library/ULibManagerClass.h"

#include <QWidget>

class QMenu;
class QTabWidget;

namespace quorlin {

class TRootPanelFrame;
class TTitlesGridPanelFrame;

class TAllDataFrame : public QWidget
{
    Q_OBJECT

public:
    explicit TAllDataFrame(QWidget* fParent = nullptr);

    /// The tabs' fields, in their order.
    static const std::array<TEnumTags, 14>& TabTags();

    /// The window's manager, not owned.
    void SetLibMan(TLibManager& fLibMan) { oLibman = &fLibMan; }
    /// Hands the folders of the selection to the tag editor.
    std::function<void(const QStringList& fFolders)> CB_InvokeTagger;

    /// Lists every category anew: the tab in front at once, the others when they come to the front.
    void LoadAll();
    /// Closes every panel's rows.
    void Clear();
    /// The custom tabs and columns follow the user's labels.
    void CustomCaptions();
    /// The titles grid's layout, kept in the program's file.
    void SaveLayout() const;

    TRootPanelFrame& Panel(TEnumTags fTag) const;
    TTitlesGridPanelFrame& TitlesGrid() const;

    /// Of the rows picked on the tab in front; sorted ignoring case, each once.
    QStringList SelectedFolders() const;
    QStringList SelectedFiles() const;

    void ExploreDirectories();
    void InvokeTagger();
    void ViewFileMetadata();

protected:
    void changeEvent(QEvent* fEvent) override;

private:
    void LoadTab(int fIndex);
    void SetTabCaptions();
    QStringList Selected(bool fFolders) const;
    /// The genres picked, by code and name, and the files that they gather.
    void ShowGenreFiles(const QStringList& fFiles);
    /// Says so when the selection gives no folder or file.
    static bool HasFound(const QStringList& fFound);

    TLibManager* oLibman = nullptr;
    QTabWidget* PC;
    std::array<TRootPanelFrame*, 14> oPanels{};
    std::array<bool, 14> oLoaded{};
    QMenu* oPopup;
};

} // namespace quorlin
