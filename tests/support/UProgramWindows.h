// The main windows of the four programs as tests start them: from a first start's data folder, with the program's
// settings in place, the questions of a first start answered, shown at the size of a small screen.
#pragma once

#include "support/UAudioFixtures.h"
#include "support/UDialogDriver.h"
#include "support/UTestLibrary.h"

#include "foundation/UFirstStart.h"
#include "foundation/UMyXMLClass.h"
#include "foundation/UPrograms.h"
#include "foundation/UXMLClassicClass.h"
#include "ripper/UQuorlinSettingsRipperClass.h"
#include "tagger/UQuorlinSettingsTaggerClass.h"
#include "tagio/UXMLAudioClass.h"
#include "trackgrid/ui/UTrackGridFrame.h"

#include <QAbstractItemView>
#include <QHeaderView>
#include <QTabBar>
#include <QTabWidget>

namespace quorlin::test {

/// A first start's data folder, with the program's settings file, which a test may then change.
inline void PrepareProgram(TProgram fProgram)
{
    ASSERT_THAT(PrepareDataFolder(), testing::IsEmpty());
    PutFile(TXMLIO::XMLSettingsFileName(), FileBytes(ProgramSettingsFile(fProgram)));
}

/// Shows the window at 1280×800, also one that would start maximised, and waits until its start is done.
template <typename TWindow>
std::unique_ptr<TWindow> ShowMainWindow(
    std::unique_ptr<TWindow> fWindow, const std::function<bool(TWindow&)>& fIsReady = [](TWindow&) { return true; })
{
    fWindow->setWindowState(Qt::WindowNoState);
    fWindow->resize(1280, 800);
    fWindow->show();
    EXPECT_TRUE(WaitUntil([&] { return fIsReady(*fWindow); }));
    return fWindow;
}

/// Shows the window at 1280×800 and waits for the signal that its start is done.
template <typename TWindow>
std::unique_ptr<TWindow> ShowMainWindowUntil(std::unique_ptr<TWindow> fWindow, void (TWindow::*fReady)())
{
    auto ready = std::make_shared<bool>(false);
    QObject::connect(fWindow.get(), fReady, [ready] { *ready = true; });
    return ShowMainWindow<TWindow>(std::move(fWindow), [ready](TWindow&) { return *ready; });
}

/// Selects everything in each view that holds rows, or clears each selection.
inline void SelectInEveryView(QWidget& fWindow, bool fSelect)
{
    for (QAbstractItemView* view : fWindow.findChildren<QAbstractItemView*>()) {
        if (!fSelect) {
            view->clearSelection();
        } else if (view->model() && view->model()->rowCount() > 0) {
            view->setCurrentIndex(view->model()->index(0, 0));
            view->selectAll();
        }
    }
}

/// Scan folders for the tag editor and the player.
inline void SetScanFolders(const QStringList& fFolders)
{
    TXMLClassic settings;
    ASSERT_TRUE(settings.LoadFile() && settings.SetUserScanPaths(fFolders) && settings.SaveFile());
}

/// The tag editor without its welcome and its advice on compositions, the order of tracks and dragging.
inline void PrepareTagger(const std::function<void(TQuorlinSettingsTagger&)>& fChange = {})
{
    PrepareProgram(TProgram::Tagger);
    TQuorlinSettingsTagger settings;
    ASSERT_TRUE(settings.ReadXml());
    settings.ShowWelcome = settings.MSGCompoSetting = settings.MSGTrackSortOrder = settings.MSGShowDrag = false;
    if (fChange)
        fChange(settings);
    ASSERT_TRUE(settings.WriteXML());
}

/// The ripper without its advice, ripping into the scratch folder's music, with the library if one is given.
inline void PrepareRipper(const QString& fLibrary = {})
{
    PrepareProgram(TProgram::Ripper);
    TQuorlinSettingsRipper settings;
    settings.ReadXml();
    settings.MSGRipToDisk = settings.MSGTrackSortOrder = false;
    settings.Rip.TargetDirectory = Scratch("music");
    settings.Rip.FilePattern = "%A/%T";
    if (!fLibrary.isEmpty())
        settings.LastLib = fLibrary;
    ASSERT_TRUE(settings.WriteXML());
}

/// Whether the ripper's grid holds the three tracks of the test disc.
inline bool TracksLoaded(const QWidget& fWindow)
{
    return Child<TTrackGridFrame>(fWindow, {}).Table.ItemsLoaded() == 3;
}

/// The library manager without its welcome, its first-start question and its advice on changing a library.
inline void PrepareLibManager()
{
    PrepareProgram(TProgram::LibManager);
    ASSERT_TRUE(WriteXMLSettingValue("new", "N") && WriteXMLSettingValue("messages//welcome", "N") &&
                WriteXMLSettingValue("messages//modlib", "N"));
}

/// Two composers' folders of two pieces each, as the library manager's tests use them.
inline void PutTwoComposersFolders(const QString& fMusic)
{
    for (const QString folder : {"Bach", "Haydn"}) {
        for (int number = 1; number <= 2; ++number)
            MakeAudioFile(fMusic + '/' + folder + QString("/%1.flac").arg(number),
                          {{etTitle, folder + " piece " + QString::number(number)}, {etComposer, folder}});
    }
}

/// The tabs and column headings of the shown window whose text does not show whole: a tab elided or cut by the edge
/// of what holds it, a heading narrower than its text; each with its size and place.
inline QString PlaceOfWidget(const QWidget& fWidget)
{
    QStringList names;
    for (const QObject* owner = &fWidget; owner; owner = owner->parent())
        names.prepend(owner->objectName().isEmpty() ? owner->metaObject()->className() : owner->objectName());
    return names.join('/');
}

inline QStringList CutCaptions(const QWidget& fWindow)
{
    QStringList cut;
    const auto visibleIn = [&fWindow](const QWidget& fWidget, QRect fRect) {
        QRect shown = fRect;
        for (const QWidget* owner = &fWidget; owner; owner = owner->parentWidget()) {
            shown &= QRect(owner->mapTo(&fWindow, QPoint(0, 0)), owner->size());
            if (owner == &fWindow)
                break;
        }
        return shown;
    };
    for (const QTabBar* bar : fWindow.findChildren<QTabBar*>()) {
        if (!bar->isVisibleTo(&fWindow))
            continue;
        for (int tab = 0; tab < bar->count(); ++tab) {
            if (!bar->isTabVisible(tab))
                continue;
            const QRect onWindow(bar->mapTo(&fWindow, bar->tabRect(tab).topLeft()), bar->tabRect(tab).size());
            const int needed = bar->fontMetrics().horizontalAdvance(bar->tabText(tab)) +
                               (bar->tabIcon(tab).isNull() ? 0 : bar->iconSize().width());
            // Tabs that scroll into sight are not cut; the bar's own edge cuts only one without scroll buttons.
            const bool clipped = !bar->usesScrollButtons() && visibleIn(*bar, onWindow) != onWindow;
            if (clipped || bar->tabRect(tab).width() < needed)
                cut << bar->tabText(tab) +
                           QString(" %1<%2 in %3").arg(bar->tabRect(tab).width()).arg(needed).arg(PlaceOfWidget(*bar));
        }
    }
    for (const QHeaderView* header : fWindow.findChildren<QHeaderView*>()) {
        if (!header->isVisibleTo(&fWindow) || header->orientation() != Qt::Horizontal || !header->model())
            continue;
        for (int section = 0; section < header->count(); ++section) {
            if (header->isSectionHidden(section))
                continue;
            const QString text = header->model()->headerData(section, Qt::Horizontal).toString();
            if (text.isEmpty())
                continue;
            const int needed = header->fontMetrics().horizontalAdvance(text) + 8;
            if (header->sectionSize(section) < needed)
                cut << text + QString(" %1<%2 in %3")
                                  .arg(header->sectionSize(section))
                                  .arg(needed)
                                  .arg(PlaceOfWidget(*header));
        }
    }
    return cut;
}

/// The captions cut on any page of the window, turning each of its page controls to each of its pages, at the size
/// that the program takes on a 1280×800 screen; the pages are left as they were.
inline QStringList CutCaptionsOnEveryPage(QWidget& fWindow)
{
    const QSize size = fWindow.size();
    fWindow.resize(QSize(1280, 800) * 0.92);
    QApplication::processEvents();
    QStringList cut = CutCaptions(fWindow);
    for (QTabWidget* pages : fWindow.findChildren<QTabWidget*>()) {
        if (!pages->isVisibleTo(&fWindow))
            continue;
        const int current = pages->currentIndex();
        for (int page = 0; page < pages->count(); ++page) {
            if (!pages->isTabVisible(page) || !pages->isTabEnabled(page) || page == current)
                continue;
            pages->setCurrentIndex(page);
            QApplication::processEvents();
            cut << CutCaptions(fWindow);
        }
        pages->setCurrentIndex(current);
    }
    fWindow.resize(size);
    QApplication::processEvents();
    cut.removeDuplicates();
    return cut;
}

} // namespace quorlin::test
