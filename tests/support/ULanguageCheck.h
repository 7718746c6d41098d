// Whether open windows speak the active language throughout.
#pragma once

#include "support/UCaptionCatalogue.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QSet>
#include <QStatusBar>
#include <QTabBar>

#include <algorithm>

namespace quorlin::test {

namespace language {

/// Where a control stands, by the object names of it and its owners.
inline QString PlaceOf(const QObject& fObject)
{
    QStringList names;
    for (const QObject* owner = &fObject; owner; owner = owner->parent()) {
        if (!owner->objectName().isEmpty())
            names.prepend(owner->objectName());
        else if (owner == &fObject)
            names.prepend(owner->metaObject()->className());
    }
    return names.join('/');
}

/// The cells and headers that a view shows, as far as a user would scroll and unfold in a test's small fixture.
inline void AddModelTexts(const QAbstractItemModel& fModel, const QString& fPlace,
                          QList<std::pair<QString, QString>>& fTexts)
{
    for (const Qt::Orientation orientation : {Qt::Horizontal, Qt::Vertical}) {
        const int count = orientation == Qt::Horizontal ? fModel.columnCount() : fModel.rowCount();
        for (int section = 0; section < std::min(count, 100); ++section) {
            for (const int role : {Qt::DisplayRole, Qt::ToolTipRole})
                fTexts.emplace_back(fPlace + " header", fModel.headerData(section, orientation, role).toString());
        }
    }
    int budget = 2000;
    std::function<void(const QModelIndex&)> walk = [&](const QModelIndex& fParent) {
        for (int row = 0; row < fModel.rowCount(fParent) && budget > 0; ++row) {
            for (int column = 0; column < fModel.columnCount(fParent) && budget > 0; ++column, --budget) {
                const QModelIndex cell = fModel.index(row, column, fParent);
                for (const int role : {Qt::DisplayRole, Qt::ToolTipRole})
                    fTexts.emplace_back(fPlace + QString(" row %1").arg(row), cell.data(role).toString());
                if (column == 0 && fModel.hasChildren(cell) && !fModel.canFetchMore(cell))
                    walk(cell);
            }
        }
    };
    walk({});
}

/// Every caption that the control and its commands show, with its place.
inline void AddTexts(const QWidget& fWidget, QList<std::pair<QString, QString>>& fTexts,
                     QSet<const QAbstractItemModel*>& fModels)
{
    const QString place = PlaceOf(fWidget);
    const auto add = [&](const QString& fText) { fTexts.emplace_back(place, fText); };
    for (const char* property :
         {"windowTitle", "toolTip", "statusTip", "whatsThis", "accessibleName", "accessibleDescription", "title",
          "placeholderText", "prefix", "suffix", "specialValueText"})
        add(fWidget.property(property).toString());
    // What stands in an edit is the user's.
    if (!qobject_cast<const QLineEdit*>(&fWidget) &&
        (qobject_cast<const QLabel*>(&fWidget) || qobject_cast<const QAbstractButton*>(&fWidget)))
        add(fWidget.property("text").toString());
    if (const auto* tabs = qobject_cast<const QTabBar*>(&fWidget)) {
        for (int tab = 0; tab < tabs->count(); ++tab) {
            add(tabs->tabText(tab));
            add(tabs->tabToolTip(tab));
        }
    } else if (const auto* combo = qobject_cast<const QComboBox*>(&fWidget)) {
        for (int item = 0; item < combo->count(); ++item)
            add(combo->itemText(item));
    } else if (const auto* status = qobject_cast<const QStatusBar*>(&fWidget)) {
        add(status->currentMessage());
    } else if (const auto* menu = qobject_cast<const QMenu*>(&fWidget)) {
        add(menu->title());
    }
    // A header shares its view's model.
    if (const auto* view = qobject_cast<const QAbstractItemView*>(&fWidget);
        view && view->model() && !fModels.contains(view->model())) {
        fModels.insert(view->model());
        AddModelTexts(*view->model(), place, fTexts);
    }
    for (const QAction* action : fWidget.actions()) {
        for (const QString& text : {action->text(), action->toolTip(), action->statusTip(), action->iconText()})
            fTexts.emplace_back(place + '/' + PlaceOf(*action), text);
    }
}

} // namespace language

/// Switches the language as a user does, by the window's menu, and lets the windows follow.
inline void ChooseLanguage(const QWidget& fWindow, TLanguage fLanguage)
{
    fWindow.findChild<QAction*>(QString("mmLanguage%1").arg(int(fLanguage) - 1))->trigger();
    QApplication::processEvents();
}

/// Every text of these windows, of their hidden controls, their menus and their views, that is a caption of the other
/// language than the active one: a line for each, saying where it stands. Data that happen to equal a caption, such as
/// names from the reference data, are given as exceptions.
inline QStringList CaptionsLeftBehind(const QList<QWidget*>& fWindows, const QStringList& fData = {})
{
    QList<std::pair<QString, QString>> texts;
    QSet<const QAbstractItemModel*> models;
    for (const QWidget* window : fWindows) {
        language::AddTexts(*window, texts, models);
        for (const QWidget* widget : window->findChildren<QWidget*>())
            language::AddTexts(*widget, texts, models);
    }
    QStringList left;
    for (const auto& [place, text] : texts) {
        if (const QString caption = CaptionOfOtherLanguage(text, ActiveLanguage());
            !caption.isEmpty() && !fData.contains(caption)) {
            const QString line = place + ": " + caption;
            if (!left.contains(line))
                left.append(line);
        }
    }
    return left;
}

/// The menus of the window's menu bar that share their access key with another one, such as "&Affichage" and
/// "&Aide": Alt and that key opens only the first.
inline QStringList MenusSharingAKey(QMainWindow& fWindow)
{
    QMap<QChar, QStringList> menus;
    for (const QAction* menu : fWindow.menuBar()->actions()) {
        const QString title = menu->text();
        for (qsizetype at = title.indexOf('&'); at >= 0 && at + 1 < title.size(); at = title.indexOf('&', at + 2)) {
            if (title[at + 1] != '&') {
                menus[title[at + 1].toLower()] << title;
                break;
            }
        }
    }
    QStringList shared;
    for (auto key = menus.cbegin(); key != menus.cend(); ++key) {
        if (key->size() > 1)
            shared << key->join(", ");
    }
    return shared;
}

/// Commands of the window, and of the windows open beside it, that answer the same keys where both are in reach: of
/// two such, the user gets the one nearer to the focus, which may not be the one the menu promised. A command that
/// only works in one panel may share its keys with that of a panel beside it, and a command of the window with that of
/// a panel that does the same there: each pair of such names is given.
inline QStringList CommandsSharingAShortcut(QWidget& fWindow,
                                            const QList<std::pair<QString, QString>>& fSameCommands = {})
{
    QList<QWidget*> windows{&fWindow};
    for (QWidget* other : QApplication::topLevelWidgets()) {
        if (other != &fWindow && other->isVisible() && !qobject_cast<QMenu*>(other))
            windows.append(other);
    }
    // The widgets in which the command's keys work: the whole window, or the panels that hold it.
    const auto reach = [](const QAction& fAction, QWidget& fOwnWindow) {
        QList<const QWidget*> widgets;
        if (fAction.shortcutContext() == Qt::WindowShortcut || fAction.shortcutContext() == Qt::ApplicationShortcut)
            return QList<const QWidget*>{&fOwnWindow};
        for (const QObject* object : fAction.associatedObjects()) {
            if (const auto* widget = qobject_cast<const QWidget*>(object);
                widget && !qobject_cast<const QMenu*>(widget))
                widgets.append(widget);
        }
        return widgets;
    };
    const auto within = [](const QWidget* fInner, const QWidget* fOuter) {
        for (const QWidget* widget = fInner; widget; widget = widget->parentWidget()) {
            if (widget == fOuter)
                return true;
        }
        return false;
    };
    QStringList shared;
    for (QWidget* window : windows) {
        std::vector<std::tuple<QString, const QAction*, QList<const QWidget*>>> commands;
        for (const QAction* action : window->findChildren<QAction*>()) {
            for (const QKeySequence& keys : action->shortcuts()) {
                if (!keys.isEmpty())
                    commands.emplace_back(keys.toString(QKeySequence::PortableText), action, reach(*action, *window));
            }
        }
        for (std::size_t first = 0; first < commands.size(); ++first) {
            for (std::size_t second = first + 1; second < commands.size(); ++second) {
                const auto& [keys, action, widgets] = commands[first];
                const auto& [otherKeys, other, otherWidgets] = commands[second];
                if (keys != otherKeys || action == other ||
                    fSameCommands.contains({action->objectName(), other->objectName()}) ||
                    fSameCommands.contains({other->objectName(), action->objectName()}))
                    continue;
                const bool overlap = std::any_of(widgets.cbegin(), widgets.cend(), [&](const QWidget* fWidget) {
                    return std::any_of(otherWidgets.cbegin(), otherWidgets.cend(), [&](const QWidget* fOther) {
                        return within(fWidget, fOther) || within(fOther, fWidget);
                    });
                });
                if (overlap)
                    shared << keys + ": " + language::PlaceOf(*action) + " \"" + action->text() + "\", " +
                                  language::PlaceOf(*other) + " \"" + other->text() + '"';
            }
        }
    }
    return shared;
}

} // namespace quorlin::test
